// The hero's volleys and the item barrages.
#include <array>

#include "battle/game.h"
#include "battle/angles.h"
#include "battle/tags.h"
#include "hero/role.h"
#include "hub/main.h"
#include "platform/physics.h"
#include "shots/bullet.h"

namespace wl {

namespace {

constexpr int kMaxArrows = 7;
// Angle offset of each arrow of a volley, by arrow count: neighbours 10 degrees apart,
// symmetric about the aim.
constexpr std::array<std::array<float, kMaxArrows>, kMaxArrows> kSpread{{
    {0},
    {-5, 5},
    {0, -10, 10},
    {-15, 15, -5, 5},
    {0, -10, 10, -20, 20},
    {-25, 25, -15, 15, -5, 5},
    {0, -10, 10, -20, 20, -30, 30},
}};

constexpr float kArrowForce = 800, kItemForce = 400;

struct Barrage {
  int type;
  const char* templ;
  int count;
  float lifetime;
};
constexpr std::array<Barrage, 2> kBarrages{
    {{Bullet::kRing, "Pre/bullet_item0", 18, 2}, {Bullet::kCross, "Pre/bullet_item1", 4, 1}}};

/// One projectile on the sprite layer, rotated by `angle` and pushed along it for one step.
void fire(Game& game, const Template& t, Vec3 at, float angle, float lifetime, int type, float force) {
  SceneObject& shot = instantiate(t, at, angle);
  shot.setParent(game.sp_layer.ptr(), false);
  Bullet& bullet = shot.need<Bullet>();
  bullet.delay_bullet = lifetime;
  bullet.bullet_type = type;
  shot.need<RigidBody2D>().addForce(direction(angle) * force);
}

/// The first enemy in layer order (depth first) closer than `range`, or nullptr.
SceneObject* firstEnemyWithin(SceneObject& layer, Vec3 from, float range) {
  if (layer.destroyed() || !layer.activeInHierarchy()) return nullptr;
  if (layer.tag() == tags::kEnemy && distance(layer.position(), from) < range) return &layer;
  for (auto& c : layer.children())
    if (SceneObject* found = firstEnemyWithin(*c, from, range)) return found;
  return nullptr;
}

}  // namespace

void Game::dealShoot() {
  const Vec3 hero = sp_role->position();
  SceneObject* target = firstEnemyWithin(*sp_layer, hero, static_cast<float>(level_shoot_dis));
  if (!target) return;
  // A target straight above or below counts as on the right.
  const float aim = angleFrom(hero, target->position(), true);
  addPlayerBullet(aim);
  sp_role->need<Role>().makeAtk(aim);
}

void Game::addPlayerBullet(float t_angle) {
  if (role_shoot_num < 1 || role_shoot_num > kMaxArrows) return;
  Main::playSound(*as_shoot);
  const Template t = loadTemplate("Pre/player_bullet");
  const Vec3 hero = sp_role->position();
  const Vec3 start{hero.x, hero.y + 0.4f, hero.z - 0.1f};  // from the bow, just in front of the hero
  const auto& row = kSpread[role_shoot_num - 1];
  for (int i = 0; i < role_shoot_num; ++i) fire(*this, t, start, row[i] + t_angle, 1, Bullet::kArrow, kArrowForce);
}

void Game::addBullet_item(int type, Vec3 pos) {
  for (const Barrage& b : kBarrages) {
    if (b.type != type) continue;
    const Template t = loadTemplate(b.templ);
    const float step = 360.f / static_cast<float>(b.count);
    for (int k = 0; k < b.count; ++k) fire(*this, t, pos, step * static_cast<float>(k), b.lifetime, b.type, kItemForce);
  }
}

// Kept for the scene's controls; shooting is automatic.
void Game::btnShoot() {}
void Game::dealSkill() {}

}  // namespace wl
