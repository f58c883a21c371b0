// Pickups: which kinds drop, where they land, and what touching one does.
#include <gtest/gtest.h>

#include <set>

#include "battle/game.h"
#include "hub/main.h"
#include "shots/item.h"
#include "support/battle.h"

namespace wl::test {
namespace {

// Pickups are dropped through Game and appear as children of "map_layer", where the tests look for
// them. A touch is made by placing the hero on the newest pickup and running fixed steps, so that
// physics reports the contact and the pickup acts on Game's timed states or on Main's hearts. The
// constructor's single step lets the battle start before a test changes anything.
class PickupTest : public ::testing::Test {
protected:
  PickupTest() : run({{"first_game", 1}, {"role_max_hp", 3}}) { run.steps(1); }
  std::vector<SceneObject*> items() {
    std::vector<SceneObject*> out;
    for (auto& c : run.object("map_layer").children())
      if (!c->destroyed()) out.push_back(c.get());
    return out;
  }
  /// Drops a pickup of `kind` and walks the hero onto it.
  void touch(int kind) {
    Game::share()->addItem(kind);
    SceneObject& item = *items().back();
    run.object("sp_layer/role").setPosition(item.position());
    // The contact is only noticed during fixed steps; moving the hero alone takes nothing.
    run.steps(2);
  }
  GameRun run;
};

TEST_F(PickupTest, OnlyUnlockedKindsDropEachAboutEquallyOften) {
  Main::item_is_open = {1, 1, 1, 0, 0, 0, 0};
  std::map<std::string, int> seen;
  for (int i = 0; i < 300; ++i) Game::share()->gameAddItem();
  for (SceneObject* item : items()) ++seen[item->child("img").get<Image>()->sprite.name];
  ASSERT_EQ(seen.size(), 3u);
  // Each of the three kinds is expected about 100 times in 300 drops. The bound of 70 leaves room
  // for chance, and the fixed seed keeps the outcome repeatable.
  for (const char* kind : {"item0", "item1", "item2"}) EXPECT_GT(seen[kind], 70) << kind;
}

TEST_F(PickupTest, NothingDropsWhileNoKindIsUnlocked) {
  Main::item_is_open = {};
  Game::share()->gameAddItem();
  EXPECT_TRUE(items().empty());
}

TEST_F(PickupTest, APickupLandsInsideTheArena) {
  for (int i = 0; i < 200; ++i) Game::share()->addItem(6);
  for (SceneObject* item : items()) {
    const Vec3 p = item->localPosition();
    EXPECT_GE(p.x, -3.5f);
    EXPECT_LE(p.x, 3.5f);
    EXPECT_GE(p.y, -5.6f);
    EXPECT_LE(p.y, 1.3f);
  }
}

TEST_F(PickupTest, TimedPowersStartOnTouchAndATouchDuringOneRestartsIt) {
  Game& game = *Game::share();
  touch(1);
  EXPECT_TRUE(game.role_wudi_state);
  EXPECT_TRUE(items().empty()) << "the pickup is gone once taken";
  run.steps(200);  // 4 s
  touch(1);
  // The timer counts up from the touch. Without a restart it would stand at about 4 s here.
  EXPECT_LT(game.role_wudi_time, 0.1f);
  // This is about 8 s after the first touch but only 4 s after the second, so the power can still
  // be on only if the second touch restarted it.
  run.steps(200);
  EXPECT_TRUE(game.role_wudi_state) << "a full new five seconds";
  touch(2);
  EXPECT_TRUE(game.role_baonu_state);
  touch(4);
  EXPECT_TRUE(game.role_dao_state);
  EXPECT_TRUE(run.object("sp_layer/role/dao_layer").activeSelf());
}

TEST_F(PickupTest, HealingKindsAddAHeartUpToTheMaximum) {
  Main::role_hp = 1;
  touch(6);
  EXPECT_EQ(Main::role_hp, 2);
  touch(6);
  // The hearts go from 2 to 3 with the touch before, and this one must leave them at 3.
  touch(6);
  EXPECT_EQ(Main::role_hp, 3);
  EXPECT_TRUE(run.object("sp_layer/role/efx_add_hp").activeSelf()) << "the effect plays even at full hearts";
}

TEST_F(PickupTest, AnEnemyTouchingAPickupLeavesIt) {
  Game::share()->addItem(1);
  SceneObject& item = *items().back();
  // Spawning the enemy right on the pickup makes them overlap from the start, without waiting for
  // it to walk there.
  run.run("spawn Pre/enemy2 " + std::to_string(item.position().x) + " " + std::to_string(item.position().y) + " sp_layer");
  run.steps(3);
  EXPECT_EQ(items().size(), 1u);
  EXPECT_FALSE(Game::share()->role_wudi_state);
}

}  // namespace
}  // namespace wl::test
