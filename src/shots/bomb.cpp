/*
 * Runs one explosion from arming to removal. initEfx picks the animation by kind and starts it,
 * trigger entries hurt enemies meanwhile, and the completion callback destroys the object.
 */
#include "shots/bomb.h"

#include "platform/impact.h"
#include "platform/registry.h"
#include "shots/hero_hits.h"

namespace wl {

void Bomb::describe(ClassBinder<Bomb>& c) {
  c.field("sp_efx", &Bomb::sp_efx).field("bmob_atk", &Bomb::bmob_atk).field("bmob_type", &Bomb::bmob_type);
}

void Bomb::initEfx(int t_type, int t_atk) {
  bmob_atk = t_atk;
  bmob_type = t_type;
  const char* animation = t_type == kSkill ? "bomb_efx" : t_type == kItem ? "item_efx0" : nullptr;
  if (!animation) {
    // Nothing would ever end it: an explosion of no known kind goes at once.
    destroy(object());
    return;
  }
  sp_efx->play(animation, 1);
  sp_efx->onComplete(this, [this](const std::string& name) { EventHandler(name); });
  impact::shake(impact::Shake::Blast);
}

void Bomb::EventHandler(const std::string&) { destroy(object()); }

void Bomb::onTriggerEnter(SceneObject& other) {
  Enemy* enemy = enemyHitThrough(other);
  if (!enemy) return;
  // A skill blast deals the damage it was armed with, while an item blast asks the enemy for the
  // figure, so the 0 a pickup passes is never dealt.
  if (bmob_type == kSkill) hitFromHero(*enemy, bmob_atk);
  else if (bmob_type == kItem) hitFromHero(*enemy, itemDamage(*enemy));
}

}  // namespace wl
