#pragma once
// A battle on an ordinary level with the field cleared: no waves, no automatic volleys and
// an invulnerable hero, so a test decides every enemy and every shot itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/game.h"
#include "battle/tags.h"
#include "enemies/enemy.h"
#include "hub/main.h"
#include "platform/physics.h"
#include "shots/bullet.h"
#include "support/battle.h"

namespace wl::test {

class Arena : public ::testing::Test {
protected:
  // Level 9: an ordinary enemy has 45 hit points, an arrow deals 10.
  Arena() : run({{"first_game", 1}, {"game_gk_index", 8}}) {
    run.steps(1);
    for (SceneObject* e : run.tagged(tags::kEnemy)) destroy(*e);
    game().game_enemy_max_num = 0;
    Game::level_shoot_speed = 1e6f;
    game().role_wudi_state = true;
    run.steps(1);
  }

  Game& game() { return *Game::share(); }
  SceneObject& layer() { return run.object("sp_layer"); }
  SceneObject& hero() { return run.object("sp_layer/role"); }

  /// An ordinary enemy (or boss) at `offset` from the hero, with the depth the sprite layer
  /// gives every character (its y - 5). Its own first step has not run yet.
  SceneObject& enemyAt(Vec2 offset, const std::string& templ = "Pre/enemy2") {
    const Vec3 h = hero().position();
    SceneObject& e = instantiate(loadTemplate(templ), {}, 0);
    e.setParent(&layer(), false);
    const float y = h.y + offset.y;
    e.setPosition({h.x + offset.x, y, y - 5});
    return e;
  }
  /// Lets `e` start (hit points set by the level), then gives it `hp` of them.
  Enemy& started(SceneObject& e, float hp) {
    run.steps(1);
    Enemy& enemy = e.need<Enemy>();
    enemy.enemy_hp = enemy.enemy_max_hp = hp;
    return enemy;
  }

  /// Direct children of the sprite layer by name, not yet removed.
  std::vector<SceneObject*> onLayer(const std::string& name) {
    std::vector<SceneObject*> out;
    for (auto& c : layer().children())
      if (c->name() == name && !c->destroyed()) out.push_back(c.get());
    return out;
  }
  static Vec2 velocity(SceneObject& o) { return o.need<RigidBody2D>().velocity(); }

  GameRun run;
};

}  // namespace wl::test
