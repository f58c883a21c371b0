#pragma once
// A started ordinary battle whose own wave has been cleared away and whose hero holds its
// fire, so each test places exactly the enemies it talks about.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "battle/game.h"
#include "battle/tags.h"
#include "enemies/enemy.h"
#include "engine/fields.h"
#include "hub/main.h"
#include "platform/physics.h"
#include "support/battle.h"

namespace wl::test {

class EnemyField : public ::testing::Test {
protected:
  static constexpr Vec3 kHero{0, -1.8f, -6.8f};  // where the battle puts the hero, depth by height

  explicit EnemyField(GameRun::Saved saved = {{"first_game", 1}, {"role_max_hp", 9}},
                      const std::string& assets = WULIN_ASSETS)
      : run(saved, "Game", 1, assets) {
    run.frames(1);
    for (SceneObject* e : run.tagged(tags::kEnemy)) destroy(*e);
    game().game_enemy_max_num = 0;
    game().game_need_kill = 1000;
    Game::level_shoot_speed = 1e9f;
    run.frames(1);
  }

  Game& game() { return *Game::share(); }
  SceneObject& hero() { return run.object("sp_layer/role"); }

  /// A wave enemy of `kind` at `pos`, made the way the battle makes one.
  Enemy& spawn(int kind, Vec3 pos) {
    game().addEnemy(kind, pos);
    return newest();
  }
  /// Boss template `n` at `pos`, made the way the battle makes its boss.
  Enemy& spawnBoss(int n, Vec3 pos) {
    game().boss_index = n;
    game().addBoss();
    Enemy& boss = newest();
    boss.object().setPosition(pos);
    return boss;
  }
  /// Switches the enemy's sensor areas off, so only the test sets its sight and reach flags.
  static void blind(Enemy& e) {
    for (const char* area : {"see_wide", "atk_wide", "body_area"}) e.object().child(area).setActive(false);
  }
  /// Spawned, blinded and started: ready for flags set by the test.
  Enemy& still(Enemy& e) {
    blind(e);
    run.steps(1);
    return e;
  }

  /// A field as the registry shows it (private ones included).
  template <class V> V field(const Component& c, const std::string& name) {
    return dumpField(*run.engine().registry().classOf(c)->field(name), &c).template get<V>();
  }
  /// Sets a field through the registry, as data would, with every digit of a float kept.
  void setField(Component& c, const std::string& name, float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    wl::setField(*run.engine().registry().classOf(c)->field(name), &c, text);
  }
  Vec2 velocity(Enemy& e) { return e.rigid_body->velocity(); }
  /// Whether the object with this id is still in the scene and not destroyed.
  bool exists(int id) {
    for (SceneObject* o : run.engine().objectsInOrder())
      if (o->id() == id) return !o->destroyed();
    return false;
  }

  GameRun run;

private:
  Enemy& newest() {
    SceneObject& o = *game().sp_layer->children().back();
    return o.need<Enemy>();
  }
};

}  // namespace wl::test
