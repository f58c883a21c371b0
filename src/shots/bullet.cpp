#include "shots/bullet.h"

#include "battle/game.h"
#include "hub/main.h"
#include "platform/audio.h"
#include "platform/registry.h"
#include "shots/hero_hits.h"

namespace wl {

namespace {
constexpr int kPiercingSkill = 5;
// Heard as the arrow strikes: presentation only, played with no audio source of the scene so
// that nothing the rules see changes. The sound output keeps a volley's landings to one sound.
constexpr const char* kLandingSound = "land";
}  // namespace

void Bullet::describe(ClassBinder<Bullet>& c) {
  c.field("counter", &Bullet::counter).field("delay_bullet", &Bullet::delay_bullet).field("bullet_type", &Bullet::bullet_type);
}

void Bullet::start() { counter = 0; }

void Bullet::fixedUpdate() {
  if (bullet_type == kBlade) return;  // blades live as long as the hero's blade layer
  counter += fixedDeltaTime();
  if (counter >= delay_bullet) {
    counter = 0;
    destroy(object());
  }
}

void Bullet::onTriggerEnter(SceneObject& other) {
  Enemy* enemy = enemyHitThrough(other);
  if (!enemy) return;
  Game& game = Game::battle();
  switch (bullet_type) {
    case kArrow:
      game.addEfx("hit_efx", object().position(), 0);
      playEffect(kLandingSound);
      hitFromHero(*enemy, game.game_role_atk);
      if (Main::role_skill_lv[kPiercingSkill] == 0) destroy(object());
      break;
    case kRing:
    case kBlade:
    case kCross:
      hitFromHero(*enemy, itemDamage(*enemy));
      break;
    default:
      break;
  }
}

}  // namespace wl
