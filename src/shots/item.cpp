/*
 * Turns the hero's touch on a pickup into its effect. initItem sets the kind and picture, and the
 * first trigger by the hero plays a sound, applies that kind to the battle and destroys the
 * object.
 */
#include "shots/item.h"

#include "battle/game.h"
#include "battle/tags.h"
#include "hero/role.h"
#include "hub/main.h"
#include "platform/registry.h"
#include "shots/bomb.h"
#include "shots/bullet.h"

namespace wl {

void Item::describe(ClassBinder<Item>& c) {
  c.field("sp_img", &Item::sp_img).field("item_index", &Item::item_index).field("taken", &Item::taken).op("initItem", &Item::initItem);
}

void Item::initItem(int index) {
  item_index = index;
  sp_img->sprite = loadSprite("item" + std::to_string(index));
}

void Item::onTriggerEnter(SceneObject& other) {
  if (other.tag() != tags::kRole || taken) return;
  taken = true;
  Game& game = Game::battle();
  Main::playSound(*game.as_item);
  const Vec3 centre = object().localPosition();
  switch (item_index) {
    case kBlastAndHeal:
      game.addBmob("item_efx0", centre, Bomb::kItem, 0);
      game.sp_role->need<Role>().addRoleHp();
      break;
    case kInvulnerable:
      game.role_wudi_state = true;
      // The time goes back to 0 whatever it held, so a second pickup during the effect does not
      // add to it; rage and blades work alike.
      game.role_wudi_time = 0;
      break;
    case kRage:
      game.role_baonu_state = true;
      game.role_baonu_time = 0;
      break;
    case kRing: game.addBullet_item(Bullet::kRing, centre); break;
    case kBlades:
      game.role_dao_state = true;
      game.role_dao_time = 0;
      break;
    case kCross: game.addBullet_item(Bullet::kCross, centre); break;
    case kHeal: game.sp_role->need<Role>().addRoleHp(); break;
    // An unknown kind has no effect, but the pickup is still used up.
    default: break;
  }
  destroy(object());
}

}  // namespace wl
