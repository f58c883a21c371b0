#pragma once
// Plays a battle as a sensible player would: stands still to shoot while enemies are at a
// distance, steps away from those that come close, walks to pickups when it is safe, and
// closes the tutorial and the dialogues. It drives the same controls a player touches.
#include "engine/engine.h"

namespace wl {

class Autoplay {
public:
  explicit Autoplay(Engine& engine) : engine_(engine) {}

  void setEnabled(bool on);
  bool enabled() const { return enabled_; }
  /// Chooses this frame's input; call before every frame.
  void beforeFrame();
  /// The battle's end panel is up (the outcome can be read).
  bool endPanelShown() const;

private:
  bool pressWhenReady(SceneObject& panel);
  Vec2 steer(Vec3 hero);

  Engine& engine_;
  bool enabled_ = false;
  bool fleeing_ = false;
  int panelFrames_ = 0;  // how long a panel has been waiting, so it is read before it is closed
};

}  // namespace wl
