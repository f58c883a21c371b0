#pragma once
// The script: one command a line, '#' starts a comment (see parse). Drives a running engine
// at 60 frames a second of simulated time and prints dumps on the given stream; the same
// script drives the window, frame by frame.
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/controls.h"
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
  /// Runs a command to its end (its frames included).
  void run(const ScriptCommand& c);
  void runFrames(long frames);
  void dump();

  /// Plays `script` one frame at a time through step(), for a caller that owns the loop.
  void start(std::vector<ScriptCommand> script);
  /// Runs the started script's commands up to its next frame and that frame; false once the
  /// script has ended (no frame was run).
  bool step();
  /// The input the script's "tap" uses; a window feeds the player's input through it too.
  Controls& controls() { return controls_; }

  /// Adds a command of the program's own (for example the autoplay's), with its word counts.
  void addCommand(const std::string& word, int minArgs, int maxArgs, Handler h);
  /// Called before every frame, after the script's input for it is applied.
  std::function<void()> beforeFrame;
  /// Called after every frame.
  std::function<void()> afterFrame;
  /// Called after every command has run.
  std::function<void(const ScriptCommand&)> afterCommand;

private:
  SceneObject& findObject(const ScriptCommand& c, const std::string& path, bool preferTop) const;
  struct Entry {
    int minArgs, maxArgs;
    Handler run;
  };
  void runOneFrame();

  Engine& engine_;
  std::ostream& out_;
  std::map<std::string, Entry> commands_;
  Controls controls_;
  std::vector<ScriptCommand> script_;
  std::size_t cursor_ = 0;
  long pending_ = 0;      // frames the script asked for that have not run yet
  bool stepping_ = false;
};

}  // namespace wl
