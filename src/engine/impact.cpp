#include "engine/impact.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/engine.h"

namespace wl {

namespace {

struct FlashLook {
  Rgba color;      ///< alpha: the strength at the moment of the hit
  float duration;  ///< seconds until it is gone
};
// A struck enemy blinks white for about seven frames; the hero's hurt lasts longer, in red,
// so the player sees it at a glance.
FlashLook lookOf(impact::Flash kind) {
  return kind == impact::Flash::Hurt ? FlashLook{{255, 64, 48, 180}, 0.3f} : FlashLook{{255, 255, 255, 215}, 0.12f};
}

struct ShakeLook {
  float amplitude, duration;  ///< the farthest the view moves (canvas pixels), seconds
};
ShakeLook lookOf(impact::Shake kind) {
  switch (kind) {
    case impact::Shake::Hurt: return {10, 0.3f};
    case impact::Shake::Blast: return {6, 0.22f};
    case impact::Shake::BossDown: return {15, 0.5f};
  }
  return {0, 0};
}

// Two unrelated frequencies, so the view wanders rather than swings along a line (hertz).
constexpr float kShakeX = 17, kShakeY = 13;

}  // namespace

void Impact::flash(int object, impact::Flash kind) {
  // Hits landing while it flashes (a volley's arrows, one after another) do not draw it out:
  // a boss under fire blinks with each volley instead of staying white.
  if (auto it = flashes_.find(object); it != flashes_.end() && it->second.kind == kind) return;
  flashes_[object] = {kind, 0};
}

void Impact::shake(impact::Shake kind) {
  const ShakeLook look = lookOf(kind);
  // A weaker shake does not cut a stronger one short; two together are not stronger than one.
  if (look.amplitude >= shake_.left()) shake_ = {look.amplitude, look.duration, 0};
}

void Impact::floatingNumber(int object) { numbers_[object] = {}; }

void Impact::advance(float seconds) {
  shake_.age += seconds;
  for (auto it = flashes_.begin(); it != flashes_.end();) {
    it->second.age += seconds;
    if (it->second.age >= lookOf(it->second.kind).duration) it = flashes_.erase(it);
    else ++it;
  }
}

void Impact::forget(const SceneObject& root) {
  if (flashes_.empty() && numbers_.empty()) return;
  flashes_.erase(root.id());
  numbers_.erase(root.id());
  for (auto& c : root.children()) forget(*c);
}

void Impact::clear() {
  flashes_.clear();
  numbers_.clear();
  shake_ = {};
}

Rgba Impact::flashOn(int object) const {
  auto it = flashes_.find(object);
  if (it == flashes_.end()) return {0, 0, 0, 0};
  FlashLook look = lookOf(it->second.kind);
  // Full for the frame of the hit, then fading out.
  const float left = std::clamp(1 - it->second.age / look.duration, 0.f, 1.f);
  look.color.a = static_cast<std::uint8_t>(std::lround(look.color.a * left));
  return look.color;
}

float Impact::Tremor::left() const {
  if (age >= duration) return 0;
  const float t = 1 - age / duration;
  return amplitude * t * t;  // settles quickly, without a last jolt
}

Vec2 Impact::shakeOffset() const {
  const float a = shake_.left();
  if (a == 0) return {};
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  // Each axis within a / sqrt 2, so the view never moves farther than a.
  const float axis = a * std::numbers::sqrt2_v<float> / 2;
  return {axis * std::cos(kTurn * kShakeX * shake_.age), axis * std::sin(kTurn * kShakeY * shake_.age + 1.3f)};
}

Impact::Placement* Impact::number(int object) {
  auto it = numbers_.find(object);
  return it == numbers_.end() ? nullptr : &it->second;
}

Vec2 shakeOnGround(Vec2 shake, const Affine& canvasFromWorld, const Screen& screen, const CameraRig* rig) {
  if (!rig || !(rig->bounds_max.x > rig->bounds_min.x && rig->bounds_max.y > rig->bounds_min.y)) return shake;
  // The bounds' corners on the canvas (y down): the room on each side of the view.
  const Vec2 low = canvasFromWorld.apply(rig->bounds_min), high = canvasFromWorld.apply(rig->bounds_max);
  auto within = [](float v, float lo, float hi) { return lo > hi ? 0.f : std::clamp(v, lo, hi); };
  return {within(shake.x, kCanvasWidth - high.x, -low.x), within(shake.y, screen.height - low.y, -high.y)};
}

// The game's calls, served by the running engine.
namespace impact {
void flash(const SceneObject& figure, Flash kind) { Engine::current().impact().flash(figure.id(), kind); }
void shake(Shake kind) { Engine::current().impact().shake(kind); }
void floatingNumber(const SceneObject& number) { Engine::current().impact().floatingNumber(number.id()); }
}  // namespace impact

}  // namespace wl
