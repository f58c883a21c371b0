#pragma once
// One frame of a run, the same in the window, the page and headless:
//   1. the devices' input reaches the controls as it comes (the window's and the page's events);
//   2. before the frame, the listeners in the order of ListenerOrder: the script runs its
//      commands up to the frame, the controls hand a held direction to the joystick, the
//      autoplay chooses its input, a replay applies the recorded input;
//   3. the engine runs the frame;
//   4. after it, the listeners in the same order: a replay compares its check, a recording
//      writes its own.
// Whatever input comes on the way reaches the game through the engine's GameInput, where a
// recording hears it.
#include <vector>

#include "engine/controls.h"
#include "engine/frame_listener.h"

namespace wl {

class Engine;

/// Where a listener stands in both stages; listeners of one place keep the order they came in.
/// The script comes first because its commands may hand the controls to the autoplay for this
/// very frame; a replay after every other source, a recording after everything.
enum class ListenerOrder { kScript, kControls, kAutoplay, kReplayer, kRecorder };

class FramePipeline {
public:
  static constexpr float kFrameSeconds = 1.f / 60;

  /// Its controls are its first listener.
  explicit FramePipeline(Engine& engine);
  FramePipeline(const FramePipeline&) = delete;
  FramePipeline& operator=(const FramePipeline&) = delete;

  Engine& engine() { return engine_; }
  /// The player's input from every device, and a script's taps.
  Controls& controls() { return controls_; }

  /// The listener stays until removed or the pipeline goes.
  void add(ListenerOrder order, FrameListener& listener);
  void remove(FrameListener& listener);

  /// Runs one frame of 1/60 s through the stages; false when a listener ended the run (no frame ran).
  bool runFrame();

  /// The seconds the last frame spent in its listeners (the autoplay's thinking among them)
  /// and in the game itself, while timing is on: a run that measures its own budget wants
  /// the game's share alone. Off by default, so no other run reads the clock.
  struct StageTimes {
    double listeners = 0, game = 0;
  };
  void timeStages(bool on) { timing_ = on; }
  const StageTimes& lastStages() const { return last_; }

private:
  struct Entry {
    ListenerOrder order;
    FrameListener* listener;
  };

  Engine& engine_;
  Controls controls_;
  std::vector<Entry> listeners_;  // by order; within one, as they came
  bool timing_ = false;
  StageTimes last_;
};

}  // namespace wl
