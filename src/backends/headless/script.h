#pragma once
// The script: one command a line, '#' starts a comment (see parse). Drives a running engine
// at 60 frames a second of simulated time and prints dumps on the given stream. Started, it is
// the frame pipeline's script source, so the same script drives the window, frame by frame.
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/frame_pipeline.h"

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

class ScriptRunner : public FrameListener {
public:
  using Handler = std::function<void(const ScriptCommand&)>;

  /// Runs its frames, and its taps, through `pipeline`.
  ScriptRunner(FramePipeline& pipeline, std::ostream& out);
  ~ScriptRunner() override;

  /// Reads every command, checking the words of each; throws ScriptError. A comment starts at a
  /// '#' that opens the line or stands alone after a blank ("frames 3 # wait"), so "#12" is an id.
  std::vector<ScriptCommand> parse(std::istream& in, const std::string& file) const;
  /// Checks a command's word and word count as parse does; throws ScriptError.
  void check(const ScriptCommand& c) const;
  /// Runs a checked command to its end (its frames included). One that changes the game
  /// directly is then heard by the game's input as ["script", WORD...], so a replay runs it again.
  void run(const ScriptCommand& c);
  /// The checked command is one the game's input hears (set, call, spawn).
  bool changesTheGame(const ScriptCommand& c) const { return commands_.at(c.words[0]).heard; }
  void runFrames(long frames);
  void dump();

  /// Plays `script` as the pipeline's script source: before each frame it runs the commands up
  /// to that frame; after the last command the run ends.
  void start(std::vector<ScriptCommand> script);
  bool beforeFrame() override;

  FramePipeline& pipeline() { return pipeline_; }
  /// Adds a command of the program's own (for example the autoplay's), with its word counts.
  void addCommand(const std::string& word, int minArgs, int maxArgs, Handler h);

private:
  SceneObject& findObject(const ScriptCommand& c, const std::string& path, bool preferTop) const;
  struct Entry {
    int minArgs, maxArgs;
    Handler run;
    bool heard = false;  // it changes the game directly (set, call, spawn)
  };

  FramePipeline& pipeline_;
  Engine& engine_;
  std::ostream& out_;
  std::map<std::string, Entry> commands_;
  std::vector<ScriptCommand> script_;
  std::size_t cursor_ = 0;
  long pending_ = 0;      // frames the script asked for that have not run yet
  bool stepping_ = false;
};

}  // namespace wl
