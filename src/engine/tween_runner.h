#pragma once
// Runs tweens: each accumulates elapsed time and applies an eased value, with t clamped to 0..1.
#include <vector>

#include "platform/engine.h"

namespace wl {

/// Ease-out quad: fast at first, slowing to the end.
inline float easeOutQuad(float t) { return 1 - (1 - t) * (1 - t); }

class TweenRunner {
public:
  enum class Kind { MoveY, Scale };
  void start(SceneObject& o, Kind kind, float to, float seconds);
  void pause(SceneObject& o);
  /// The value a running tween of `kind` takes `o` to: its local y or its uniform scale; the
  /// value it has when none does.
  float goal(const SceneObject& o, Kind kind) const;
  void advance(float dt);
  /// Drops the tweens of an object and its subtree (before it is removed).
  void forget(SceneObject& o);
  void clear() { tweens_.clear(); }

private:
  struct Tween {
    SceneObject* object;
    Kind kind;
    float from, to, seconds, elapsed = 0;
    bool paused = false;
  };
  std::vector<Tween> tweens_;
};

}  // namespace wl
