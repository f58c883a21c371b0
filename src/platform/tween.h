#pragma once
// Tweens of an object's transform, advanced each frame in scaled time.
#include "platform/engine.h"

namespace wl::tween {

/// Resets the runner's defaults (easing ease-out quad).
void init();
/// Moves the object's local y to `y` over `seconds`.
void moveY(SceneObject& object, float y, float seconds);
/// Scales the object uniformly to `scale` over `seconds`.
void scale(SceneObject& object, float scale, float seconds);
/// Pauses every tween running on the object.
void pause(SceneObject& object);

}  // namespace wl::tween
