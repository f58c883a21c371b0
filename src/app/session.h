#pragma once
// One run of the game as the command line asks for it (a scene, a seed, a script, the
// autoplay, a frame count, a recording made or played), advanced one frame at a time through
// its frame pipeline by whoever owns the loop: the headless runner, the window or the page.
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "app/options.h"
#include "app/recorder.h"
#include "app/replayer.h"
#include "autoplay/autoplay.h"
#include "backends/headless/script.h"
#include "backends/offline_ads/offline_ads.h"
#include "engine/engine.h"
#include "engine/frame_pipeline.h"

namespace wl {

/// The script named on the command line cannot be read.
class CannotReadScript : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// Runs `run`, turning what a session throws into a line and the exit status: 1 for a bad
/// data file or script, 2 for a script that cannot be read, 70 for a defect.
int runGuarded(const std::function<int()>& run);

class Session {
public:
  /// Opens the first scene. `endless`: without a script, autoplay or frame count the run
  /// goes on until the player quits (the window); otherwise it ends at once (headless).
  /// Throws LoadError, ScriptError, RecordingError or CannotReadScript.
  Session(const Options& options, const std::filesystem::path& assets, bool endless);

  /// Runs one frame; false once the run is over (no frame was run).
  bool frame();
  /// The dump asked for and the closing lines on stderr.
  void finish();

  /// Plays a recording back (--replay): the player's input is not taken.
  bool replaying() const { return replayer_ != nullptr; }
  /// How the replay ended; 0 when there was none or it matched the recording.
  int replayStatus() const { return replayer_ && !replayer_->divergence().empty() ? 3 : 0; }

  Engine& engine() { return *engine_; }
  FramePipeline& pipeline() { return *pipeline_; }
  ads::OfflineAds& ads() { return *ads_; }

private:
  /// The command line's own end of the run (the autoplay's goal, a frame count); a script and
  /// a replay end it themselves as the pipeline's sources.
  bool withinLimits() const;

  const Options& options_;
  bool endless_;
  ads::OfflineAds* ads_ = nullptr;  // owned by the engine
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<FramePipeline> pipeline_;
  std::unique_ptr<ScriptRunner> runner_;
  std::unique_ptr<Autoplay> autoplay_;
  std::unique_ptr<Replayer> replayer_;
  std::unique_ptr<Recorder> recorder_;
  bool scripted_ = false;
  long frames_ = 0, limit_ = 0;
};

}  // namespace wl
