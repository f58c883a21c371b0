#pragma once
// Recording a run and playing it back. A recording is a text file of JSON lines:
//   {"recording":1,"seed":S,"scene":NAME,"ads":{"fill_rate":F,"load_seconds":L},"prefs":{KEY:VALUE,...}}
//   {"frame":N,"input":[WORD,...]}    input before frame N+1 (N frames had run), in order
//   {"frame":N,"check":{...}}         the state's digest after N frames, every second
//   {"end":N}                         the run lasted N frames (missing when it was cut short)
// Input words, as the engine hears them:
//   ["stick",X,Y] ["release"] ["press",ID,PATH] ["place",ID,PATH,X,Y,Z]   joystick and controls
//   ["ad",CONTROL]                    a control of the shown advertisement
//   ["ad-settings",FILL,DELAY]        the offline ads' fill rate and load time
//   ["script",WORD,...]               a script's set, call or spawn
// Numbers are written so they read back to the same bits.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backends/headless/script.h"
#include "backends/offline_ads/offline_ads.h"
#include "engine/state_digest.h"

namespace wl {

/// A recording that cannot be read; the message names the file and line.
class RecordingError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct Recording {
  std::uint32_t seed = 1;
  std::string scene;
  float fillRate = 1, loadSeconds = 0;
  std::vector<std::pair<std::string, int>> prefs;  ///< the saved progress when the run began
  struct Input {
    std::uint64_t frame;
    std::vector<std::string> words;
  };
  std::vector<Input> inputs;
  struct Check {
    std::uint64_t frame;
    StateDigest digest;
  };
  std::vector<Check> checks;
  std::uint64_t frames = 0;  ///< how long the run lasted, or the last frame the file reaches
  bool complete = false;

  static Recording read(const std::filesystem::path& file);
};

/// Writes a run's recording as it goes, so that a run that breaks off still leaves one.
class Recorder {
public:
  static constexpr std::uint64_t kCheckEvery = 60;  ///< frames: one second

  /// Starts the file with how the run begins; call once the first scene is open.
  Recorder(const std::filesystem::path& file, Engine& engine, ScriptRunner& runner, ads::OfflineAds& ads);
  ~Recorder();
  /// The run's last frame has run.
  void finish();

private:
  void input(const std::vector<std::string>& words);
  void check();

  Engine& engine_;
  std::ofstream out_;
  bool finished_ = false;
};

/// Plays a recording back: its inputs at their frames, its checks compared after them.
class Replayer {
public:
  Replayer(Recording recording, Engine& engine, ScriptRunner& runner, ads::OfflineAds& ads);
  /// More frames to play, and no difference found yet.
  bool going() const { return divergence_.empty() && engine_.frame() < recording_.frames; }
  /// Where the replay first differed from the recording, or "".
  const std::string& divergence() const { return divergence_; }
  /// The line that closes a replay.
  std::string summary() const;

private:
  void beforeFrame();
  void afterFrame();
  void apply(const std::vector<std::string>& words);
  void differ(const std::string& what);

  Recording recording_;
  Engine& engine_;
  ScriptRunner& runner_;
  ads::OfflineAds& ads_;
  std::size_t nextInput_ = 0, nextCheck_ = 0, checked_ = 0;
  std::string divergence_;
};

/// Sets a run up as a recording says it began: its saved progress in memory (the player's own
/// store is not touched), its ad settings.
std::unique_ptr<PreferenceStore> recordedProgress(const Recording& r);

}  // namespace wl
