#include "game/autoplay.h"

#include <cmath>

#include "battle/game.h"
#include "enemies/bullet_enemy.h"
#include "enemies/enemy.h"
#include "platform/joystick.h"

namespace wl {

namespace {
constexpr float kDanger = 1.7f;     // closer than this, step away
constexpr float kSafe = 2.4f;       // farther than this, stand and shoot again
constexpr float kShotDanger = 1.4f; // enemy projectiles this close are dodged
constexpr float kMinX = -3.5f, kMaxX = 3.5f, kMinY = -5.7f, kMaxY = 1.3f;
constexpr int kReadFrames = 20;

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
}  // namespace

void Autoplay::setEnabled(bool on) {
  enabled_ = on;
  if (!on)
    if (Joystick* j = engine_.joystick()) j->release();
}

bool Autoplay::endPanelShown() const {
  Game* game = Game::share();
  return game && game->ui_end && !game->ui_end->destroyed() && game->ui_end->activeSelf();
}

bool Autoplay::pressWhenReady(SceneObject& panel) {
  if (++panelFrames_ < kReadFrames) return true;
  panelFrames_ = 0;
  std::string why;
  engine_.press(panel.child("btn_close"), why);
  return true;
}

Vec2 Autoplay::steer(Vec3 hero) {
  // Push away from every close enemy and projectile, and back from the field's edges.
  Vec2 push{};
  float nearest = 1e9f;
  SceneObject* pickup = nullptr;
  float pickupDistance = 1e9f;
  Game& game = *Game::share();
  for (auto& child : game.sp_layer->children()) {
    if (child->destroyed()) continue;
    const Vec3 p = child->position();
    const Vec2 away{hero.x - p.x, hero.y - p.y};
    const float d = std::max(length(away), 0.05f);
    if (auto* e = child->get<Enemy>(); e && e->enemy_hp > 0) {
      nearest = std::min(nearest, d);
      if (d < kSafe + 0.6f) push = {push.x + away.x / (d * d * d), push.y + away.y / (d * d * d)};
    } else if (child->get<BulletEnemy>() && d < kShotDanger) {
      push = {push.x + 2 * away.x / (d * d * d), push.y + 2 * away.y / (d * d * d)};
      nearest = std::min(nearest, kDanger * 0.9f);
    }
  }
  for (auto& child : game.map_layer->children()) {
    if (child->destroyed()) continue;
    const Vec3 p = child->position();
    const float d = length({p.x - hero.x, p.y - hero.y});
    if (d < pickupDistance) {
      pickupDistance = d;
      pickup = child.get();
    }
  }
  fleeing_ = fleeing_ ? nearest < kSafe : nearest < kDanger;
  if (fleeing_) {
    auto wall = [](float v, float lo, float hi) {
      const float margin = 1.2f;
      if (v < lo + margin) return (lo + margin - v) * 1.5f;
      if (v > hi - margin) return (hi - margin - v) * 1.5f;
      return 0.f;
    };
    const float scale = length(push) > 0 ? 1 / length(push) : 0;
    return {push.x * scale + wall(hero.x, kMinX, kMaxX), push.y * scale + wall(hero.y, kMinY, kMaxY)};
  }
  // Safe: fetch a pickup only when no enemy is near enough to catch the hero on the way.
  if (pickup && nearest > 2 * kSafe && pickupDistance > 0.1f) {
    const Vec3 p = pickup->position();
    return {p.x - hero.x, p.y - hero.y};
  }
  return {};
}

void Autoplay::beforeFrame() {
  Game* game = Game::share();
  if (!enabled_ || !game || engine_.sceneName() != "Game" || engine_.sceneSwitchPending()) return;
  if (endPanelShown()) return;  // taking the points is the caller's choice
  if (game->ui_teach->activeSelf()) { pressWhenReady(*game->ui_teach); return; }
  if (game->ui_talk->activeSelf()) { pressWhenReady(*game->ui_talk); return; }
  Joystick* stick = engine_.joystick();
  if (!stick) return;
  const Vec2 want = steer(game->sp_role->position());
  const float size = length(want);
  if (size < 1e-3f) {
    if (stick->dragged()) stick->release();
    return;
  }
  stick->drag(want.x / size, want.y / size);
}

}  // namespace wl
