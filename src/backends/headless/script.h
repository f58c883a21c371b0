#pragma once
// The headless script: one command a line, '#' starts a comment (see parse). Drives a running engine
// at 60 frames a second of simulated time and prints dumps on the given stream.
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace wl {

/// A command that cannot run; the message starts with "FILE:LINE:".
class ScriptError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct ScriptCommand {
  std::string file;
  int line = 0;
  std::vector<std::string> words;
  [[noreturn]] void fail(const std::string& why) const;
};

class ScriptRunner {
public:
  static constexpr float kFrameSeconds = 1.f / 60;
  using Handler = std::function<void(const ScriptCommand&)>;

  ScriptRunner(Engine& engine, std::ostream& out);

  /// Reads every command, checking the words of each; throws ScriptError. A comment starts at a
  /// '#' that opens the line or stands alone after a blank ("frames 3 # wait"), so "#12" is an id.
  std::vector<ScriptCommand> parse(std::istream& in, const std::string& file) const;
  void run(const ScriptCommand& c);
  void runFrames(long frames);
  void dump();

  /// Adds a command of the program's own (for example the autoplay's), with its word counts.
  void addCommand(const std::string& word, int minArgs, int maxArgs, Handler h);
  /// Called before every frame, after the script's input for it is applied.
  std::function<void()> beforeFrame;

private:
  SceneObject& findObject(const ScriptCommand& c, const std::string& path, bool preferTop) const;
  struct Entry {
    int minArgs, maxArgs;
    Handler run;
  };
  Engine& engine_;
  std::ostream& out_;
  std::map<std::string, Entry> commands_;
};

}  // namespace wl
