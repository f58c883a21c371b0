#include "shots/item.h"

#include "battle/game.h"
#include "hero/role.h"
#include "hub/main.h"

namespace wl {

void Item::describe(ClassBinder<Item>& c) {
  c.field("sp_img", &Item::sp_img).field("item_index", &Item::item_index).field("taken", &Item::taken).op("initItem", &Item::initItem);
}

void Item::initItem(int index) {
  item_index = index;
  sp_img->sprite = loadSprite("item" + std::to_string(index));
}

void Item::onTriggerEnter(SceneObject& other) {
  if (other.tag() != "role" || taken) return;
  taken = true;
  Game& game = Game::battle();
  Main::playSound(*game.as_item);
  const Vec3 centre = object().localPosition();
  switch (item_index) {
    case 0:
      game.addBmob("item_efx0", centre, 1, 0);
      game.sp_role->need<Role>("Role").addRoleHp();
      break;
    case 1:
      game.role_wudi_state = true;
      game.role_wudi_time = 0;
      break;
    case 2:
      game.role_baonu_state = true;
      game.role_baonu_time = 0;
      break;
    case 3: game.addBullet_item(10, centre); break;
    case 4:
      game.role_dao_state = true;
      game.role_dao_time = 0;
      break;
    case 5: game.addBullet_item(12, centre); break;
    case 6: game.sp_role->need<Role>("Role").addRoleHp(); break;
    default: break;
  }
  destroy(object());
}

}  // namespace wl
