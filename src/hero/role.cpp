/*
 * Drives the hero one fixed step at a time, with death checked first, then the hit timer, the
 * power layers and finally the joystick. Attacks and hits arrive through the other methods, which
 * set flags that fixedUpdate reads on later steps. An attack holds atk_ing until its animation
 * completes or the joystick is dragged. Health and the power states live in Main and Game, not
 * here.
 */
#include "hero/role.h"

#include "battle/game.h"
#include "hub/main.h"
#include "platform/impact.h"
#include "platform/registry.h"

namespace wl {

void Role::describe(ClassBinder<Role>& c) {
  c.field("joysk", &Role::joysk)
      .field("sp_efx", &Role::sp_efx)
      .field("efx_add_hp", &Role::efx_add_hp)
      .field("efx_lingbo", &Role::efx_lingbo)
      .field("efx_baonu", &Role::efx_baonu)
      .field("dao_layer", &Role::dao_layer)
      .field("act_index", &Role::act_index)
      .field("atk_ing", &Role::atk_ing)
      .field("be_hiting", &Role::be_hiting)
      .field("hiting_time", &Role::hiting_time)
      .field("in_dead", &Role::in_dead)
      .field("dead_time", &Role::dead_time)
      .op("initRole", &Role::initRole)
      .op("turnLeft", &Role::turnLeft)
      .op("dealATK", &Role::dealATK)
      .op("beAttack", &Role::beAttack)
      .op("addRoleHp", &Role::addRoleHp);
}

void Role::playBase(int act) {
  const char* animation = act == kAttack ? "gj" : act == kWalk ? "xz" : "dj";
  sp_efx->play(animation, act == kAttack ? 1 : -1);
  act_index = act;
}

void Role::listen(SkeletonAnimation& player) {
  player.onComplete(this, [this](const std::string& name) { OnAnimationEvent(name); });
}

void Role::start() {
  playBase(kIdle);
  atk_ing = be_hiting = in_dead = false;
  dead_time = 0;
  efx_lingbo->setActive(false);
  efx_baonu->setActive(false);
  dao_layer->setActive(false);
  efx_add_hp->object().setActive(false);
}

void Role::initRole() {
  in_dead = atk_ing = be_hiting = false;
  playBase(kIdle);
}

void Role::turnLeft(bool is_left) { sp_efx->setFlip(is_left); }

void Role::fixedUpdate() {
  const float dt = fixedDeltaTime();
  Game& game = Game::battle();
  if (in_dead) {
    dead_time += dt;
    if (dead_time > 0.5f) {
      dead_time = 0;
      game.dealEnd(false);
    }
    return;
  }
  // There is no return here, so the rest of this step still runs; the half-second wait before
  // dealEnd(false) starts with the next one.
  if (Main::role_hp <= 0) {
    Main::role_hp = 0;
    in_dead = true;
    dead_time = 0;
    Main::playSound(*game.as_dead);
  }
  if (be_hiting) {
    hiting_time += dt;
    if (hiting_time > 0.5f) {
      hiting_time = 0;
      be_hiting = false;
    }
  }
  efx_lingbo->setActive(game.role_wudi_state);
  efx_baonu->setActive(game.role_baonu_state);
  dao_layer->setActive(game.role_dao_state);
  if (game.role_dao_state) {
    // The angle is shared through Game and grows by 6 a step: from 0, ten steps give 60 and a
    // layer rotation of -60.
    Game::game_fire_angle += 6;
    dao_layer->setRotation(-Game::game_fire_angle);
  }
  if (!joysk->dragged()) {
    // An attack under way keeps its animation; idling and permission to shoot wait until it ends.
    if (atk_ing) return;
    game.role_can_shoot = true;
    if (act_index != kIdle) playBase(kIdle);
  } else if (atk_ing) {
    // Dragging cuts the attack short. This step only switches to the walk, and movement begins on
    // the next.
    atk_ing = false;
    if (act_index != kWalk) playBase(kWalk);
  } else {
    game.role_can_shoot = false;
    Vec3 p = object().position();
    object().setPosition({p.x + joysk->deltaX(), p.y + joysk->deltaY(), p.z});
    turnLeft(joysk->axisX() >= 0);
    if (act_index != kWalk) playBase(kWalk);
  }
}

// Unlike dealATK, this does not test in_dead or atk_ing, so a call during an attack starts the
// animation again.
void Role::makeAtk(float t_angle) {
  turnLeft(t_angle < 0);
  atk_ing = true;
  playBase(kAttack);
  listen(*sp_efx);
}

void Role::dealATK() {
  if (in_dead || atk_ing) return;
  playBase(kAttack);
  listen(*sp_efx);
  atk_ing = true;
}

void Role::beAttack(int /*t_atk: every accepted hit costs one heart*/) {
  Game& game = Game::battle();
  // Leaving before the timer is touched means an ignored hit neither costs a heart nor extends
  // be_hiting.
  if (game.role_wudi_state) return;
  hiting_time = 0;
  be_hiting = true;
  Main::playSound(*game.as_hit);
  game.roleBeHit(1);
  game.addEfx2(object(), "hit_efx", {0, 0.5f, -1}, 0);
  impact::flash(sp_efx->object(), impact::Flash::Hurt);
  impact::shake(impact::Shake::Hurt);
}

void Role::addRoleHp() {
  Game& game = Game::battle();
  Main::playSound(*game.as_addhp);
  game.roleAddHp(1);
  // The effect stays visible only until "add_hp" completes, when OnAnimationEvent hides it again.
  efx_add_hp->object().setActive(true);
  efx_add_hp->play("add_hp", 1);
  listen(*efx_add_hp);
}

void Role::OnAnimationEvent(const std::string& animation) {
  if (animation == "gj") {
    if (act_index != kIdle) playBase(kIdle);
    atk_ing = false;
  } else if (animation == "add_hp") {
    efx_add_hp->object().setActive(false);
  }
}

}  // namespace wl
