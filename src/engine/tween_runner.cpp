/*
 * Changes an object's local y or uniform scale over time. The free tween functions pass requests
 * to the current engine's runner, which keeps them in one list for advance to step. That list
 * holds raw object pointers, so forget has to run before an object is removed.
 */
#include "engine/tween_runner.h"

#include <algorithm>

#include "engine/engine.h"
#include "platform/tween.h"

namespace wl {

void TweenRunner::start(SceneObject& o, Kind kind, float to, float seconds) {
  const float from = kind == Kind::MoveY ? o.localPosition().y : o.localScale().x;
  // A negative duration becomes 0, which the next advance treats as complete.
  tweens_.push_back({&o, kind, from, to, std::max(seconds, 0.f)});
}

void TweenRunner::pause(SceneObject& o) {
  for (auto& t : tweens_)
    if (t.object == &o) t.paused = true;
}

float TweenRunner::goal(const SceneObject& o, Kind kind) const {
  for (const Tween& t : tweens_)
    if (t.object == &o && t.kind == kind && !t.paused) return t.to;
  return kind == Kind::MoveY ? o.localPosition().y : o.localScale().x;
}

void TweenRunner::advance(float dt) {
  for (auto& t : tweens_) {
    if (t.paused || t.object->destroyed()) continue;
    t.elapsed += dt;
    const float progress = t.seconds <= 0 ? 1 : std::clamp(t.elapsed / t.seconds, 0.f, 1.f);
    // Going from 0 to 10, half the time gives 1 - 0.5 * 0.5 = 0.75, so the value is already 7.5.
    const float v = t.from + (t.to - t.from) * easeOutQuad(progress);
    if (t.kind == Kind::MoveY) {
      Vec3 p = t.object->localPosition();
      p.y = v;
      t.object->setLocalPosition(p);
    } else {
      t.object->setLocalScale({v, v, t.object->localScale().z});
    }
  }
  std::erase_if(tweens_, [](const Tween& t) { return !t.paused && t.elapsed >= t.seconds; });
}

void TweenRunner::forget(SceneObject& o) {
  std::erase_if(tweens_, [&o](const Tween& t) {
    // Walking up the parents also catches tweens on descendants, so the parent links must still be
    // intact.
    for (SceneObject* p = t.object; p; p = p->parent())
      if (p == &o) return true;
    return false;
  });
}

namespace tween {
void init() {}
void moveY(SceneObject& o, float y, float seconds) {
  Engine::current().tweens().start(o, TweenRunner::Kind::MoveY, y, seconds);
}
void scale(SceneObject& o, float s, float seconds) {
  Engine::current().tweens().start(o, TweenRunner::Kind::Scale, s, seconds);
}
void pause(SceneObject& o) { Engine::current().tweens().pause(o); }
}  // namespace tween

}  // namespace wl
