#include "engine/log.h"

#include <iostream>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/text_values.h"
#include "platform/engine.h"
#include "platform/registry.h"

namespace wl {

namespace {

LogSink& sink() {
  static LogSink s;
  return s;
}

// The error lines written to standard error, by a hash of the whole line, in order.
class Repeats {
public:
  /// False when the line was written before (then it is counted).
  bool first(const std::string& line) {
    const std::size_t key = std::hash<std::string>{}(line);
    if (auto it = lines_.find(key); it != lines_.end()) {
      ++it->second.more;
      return false;
    }
    // Past this many distinct lines, a new one is written each time it comes: the table stays bounded.
    constexpr std::size_t kRemembered = 4096;
    if (lines_.size() < kRemembered) {
      lines_.emplace(key, Line{codec::quote(line), 0});
      order_.push_back(key);
    }
    return true;
  }
  void writeCounts() {
    for (std::size_t key : order_) {
      Line& l = lines_.at(key);
      if (l.more > 0) std::cerr << "error: " << l.more << " more time" << (l.more == 1 ? "" : "s") << ": " << l.shown << '\n';
      l.more = 0;
    }
  }

private:
  struct Line {
    std::string shown;  ///< quoted, cut short
    long more;          ///< times it came again since its count was written
  };
  std::unordered_map<std::size_t, Line> lines_;
  std::vector<std::size_t> order_;
};

Repeats& repeats() {
  static Repeats r;
  return r;
}

}  // namespace

LogSink setLogSink(LogSink s) { return std::exchange(sink(), std::move(s)); }

void logDebug(const std::string& line) {
  if (sink()) sink()(LogLevel::Debug, line);
  else std::cerr << line << '\n';
}

void logError(const std::string& line) {
  if (sink()) sink()(LogLevel::Error, line);
  else if (repeats().first(line)) std::cerr << "error: " << line << '\n';
}

void logRepeatCounts() { repeats().writeCounts(); }

}  // namespace wl
