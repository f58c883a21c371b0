#pragma once
// Runs the real game binary with arguments, capturing its output and exit status.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/error_lines.h"

namespace wl::test {

struct Outcome {
  int exit = -1;
  std::string out, err;
  /// The stdout lines that are dumps, parsed.
  std::vector<nlohmann::json> dumps() const {
    std::vector<nlohmann::json> all;
    std::size_t start = 0;
    for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
      if (out[start] == '{') all.push_back(nlohmann::json::parse(out.substr(start, end - start)));
    return all;
  }
};

inline std::string shellQuoted(const std::string& word) {
  std::string q = "'";
  for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

/// `scratch` holds the captured stderr while the command runs; `shellPrefix` goes before the
/// command (a limit, a wrapper). The binary's error lines count as the test's own: unexpected ones fail it.
inline Outcome runWulin(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                        const std::string& shellPrefix = "") {
  std::string command = shellPrefix + shellQuoted(WULIN_BINARY);
  for (const auto& a : args) command += " " + shellQuoted(a);
  const std::filesystem::path errFile = scratch / "stderr";
  command += " 2>" + shellQuoted(errFile.string()) + " </dev/null";
  Outcome run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(errFile);
  run.err.assign(std::istreambuf_iterator<char>(err), {});
  const std::string mark = "error: ";
  for (std::size_t start = 0, end; (end = run.err.find('\n', start)) != std::string::npos; start = end + 1)
    if (run.err.compare(start, mark.size(), mark) == 0) noteErrorLine(run.err.substr(start + mark.size(), end - start - mark.size()));
  return run;
}

/// The first object of a dump at `path`, or null.
inline const nlohmann::json* objectAt(const nlohmann::json& dump, const std::string& path) {
  for (auto& o : dump["objects"])
    if (o["path"] == path) return &o;
  return nullptr;
}

}  // namespace wl::test
