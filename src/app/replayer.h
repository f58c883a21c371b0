#pragma once
// Plays a recording back (see recording.h) as the frame pipeline's replay source: its inputs
// at their frames, through the game's input as they were heard, and its checks compared after
// them. The run ends at the recording's last frame or at the first difference.
#include <memory>
#include <string>

#include "app/recording.h"
#include "backends/headless/script.h"
#include "backends/offline_ads/offline_ads.h"
#include "engine/frame_listener.h"
#include "platform/prefs.h"

namespace wl {

class Replayer : public FrameListener {
public:
  /// Checks every recorded input before the first frame (throws RecordingError naming its
  /// line), then compares the state as the first scene opened.
  Replayer(Recording recording, Engine& engine, ScriptRunner& runner, ads::OfflineAds& ads);
  /// More frames to play, and no difference found yet.
  bool going() const { return divergence_.empty() && engine_.frame() < recording_.frames; }
  /// Where the replay first differed from the recording, or "".
  const std::string& divergence() const { return divergence_; }
  /// The line that closes a replay.
  std::string summary() const;

  /// Applies the input recorded before this frame; false once the replay is over.
  bool beforeFrame() override;
  void afterFrame() override;

private:
  enum class Mode { kCheck, kApply };
  /// Reads the words as the replay needs them and, in kApply, acts on them; throws
  /// std::invalid_argument for words no run writes.
  void apply(const Recording::Input& recorded, Mode mode);
  void differ(const std::string& what);
  SceneObject* objectOf(const std::string& id, const std::string& path);

  Recording recording_;
  Engine& engine_;
  ScriptRunner& runner_;
  ads::OfflineAds& ads_;
  std::size_t nextInput_ = 0, nextCheck_ = 0, checked_ = 0;
  std::string divergence_;
};

/// The saved progress a recording began with, in memory: the player's own store is not touched.
std::unique_ptr<PreferenceStore> recordedProgress(const Recording& r);

}  // namespace wl
