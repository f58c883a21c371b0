#pragma once
// Writes a run's recording (see recording.h) as it goes, so that a run that breaks off still
// leaves one: the game's input as the engine's GameInput hears it, whoever gave it, and a
// check of the state every second, flushed with it.
#include <filesystem>
#include <fstream>

#include "backends/offline_ads/offline_ads.h"
#include "engine/engine.h"
#include "engine/frame_listener.h"
#include "engine/game_input.h"

namespace wl {

class Recorder : public FrameListener, public GameInput::Listener {
public:
  /// Starts the file with how the run begins; make it once the first scene is open.
  Recorder(const std::filesystem::path& file, Engine& engine, ads::OfflineAds& ads);
  ~Recorder() override;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  /// The run's last frame has run.
  void finish();

  void afterFrame() override;
  void heard(const GameInput::Words& words) override;

private:
  void check();

  Engine& engine_;
  std::ofstream out_;
  bool finished_ = false;
};

}  // namespace wl
