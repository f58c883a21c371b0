#include "shots/bomb.h"

#include "platform/impact.h"
#include "shots/hero_hits.h"

namespace wl {

namespace {
constexpr int kSkillBomb = 0, kItemBomb = 1;
}  // namespace

void Bomb::describe(ClassBinder<Bomb>& c) {
  c.field("sp_efx", &Bomb::sp_efx).field("bmob_atk", &Bomb::bmob_atk).field("bmob_type", &Bomb::bmob_type);
}

void Bomb::initEfx(int t_type, int t_atk) {
  bmob_atk = t_atk;
  bmob_type = t_type;
  const char* animation = t_type == kSkillBomb ? "bomb_efx" : t_type == kItemBomb ? "item_efx0" : nullptr;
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
  if (bmob_type == kSkillBomb) hitFromHero(*enemy, bmob_atk);
  else if (bmob_type == kItemBomb) hitFromHero(*enemy, itemDamage(*enemy));
}

}  // namespace wl
