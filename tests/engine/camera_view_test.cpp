// The battle's camera on the real scene: a boss is seen whole when it appears, clear of the
// top bar and of every panel, wherever its level puts it, on every screen shape; and the view
// never shows past the painted ground.
#include <gtest/gtest.h>

#include "battle/tags.h"
#include "engine/draw_list.h"
#include "platform/camera.h"
#include "support/arena_bounds.h"
#include "support/battle.h"
#include "support/screens.h"

namespace wl::test {
namespace {

struct BossLevel {
  int gkIndex;  ///< the level's index: level gkIndex + 1
  std::uint32_t seed;
};

class BossEntrance : public ::testing::TestWithParam<std::tuple<BossLevel, ScreenShape>> {};

// Judges the very first frame of the level: the boss's drawn items are gathered into one area in
// canvas pixels, where y grows downward, and held against the screen's safe margins and then
// against each UI item.
TEST_P(BossEntrance, TheBossIsSeenWholeAndNothingOfTheHudCoversIt) {
  const auto& [level, shape] = GetParam();
  GameRun run({{"first_game", 1}, {"game_gk_index", level.gkIndex}}, "Game", level.seed);
  run.frames(1);
  const auto bosses = run.tagged(tags::kEnemy);
  // Stops here unless exactly one enemy stands, since bosses[0] is taken as the boss below.
  ASSERT_EQ(bosses.size(), 1u);
  const DrawList frame = buildDrawList(run.engine(), {}, shape.screen);
  const Area boss = areaOfItems(frame, idsUnder(*bosses[0]));
  ASSERT_FALSE(boss.empty());
  EXPECT_GE(boss.left, 0);
  EXPECT_LE(boss.right, kCanvasWidth);
  EXPECT_GE(boss.top, shape.screen.safe_top);
  EXPECT_LE(boss.bottom, shape.screen.height - shape.screen.safe_bottom);
  const std::set<int> ui = idsUnder(run.object("canvas"));
  for (const DrawItem& d : frame.items) {
    const Area item = areaOf(d);
    // An item as wide as the canvas is not counted as cover: it would overlap the boss wherever
    // their heights meet, whatever the boss's x.
    if (ui.count(d.object) && item.right - item.left < kCanvasWidth) {
      EXPECT_FALSE(boss.overlaps(item)) << "the boss, x " << boss.left << " to " << boss.right << ", y " << boss.top
                                             << " to " << boss.bottom << ", lies under a picture or text of " << d.object;
    }
  }
  // The hero is held only to the screen's full height, not to the safe margins the boss must keep.
  const Area hero = areaOfItems(frame, idsUnder(run.object("sp_layer/role")));
  EXPECT_GE(hero.top, 0);
  EXPECT_LE(hero.bottom, shape.screen.height) << "the hero stays in view too";
}

// Levels 10 to 60 bring each boss kind; each run's seed puts them left and right, high and low.
INSTANTIATE_TEST_SUITE_P(
    Levels, BossEntrance,
    ::testing::Combine(::testing::Values(BossLevel{9, 1}, BossLevel{9, 2}, BossLevel{19, 3}, BossLevel{29, 4},
                                         BossLevel{39, 5}, BossLevel{49, 6}, BossLevel{59, 7}, BossLevel{59, 8},
                                         BossLevel{9, 9}, BossLevel{19, 10}),
                       ::testing::ValuesIn(kScreenShapes)),
    [](const auto& info) {
      const BossLevel level = std::get<0>(info.param);
      // The seed is part of the name because levels repeat: BossLevel{9, 1} and BossLevel{9, 2}
      // give Level10Seed1 and Level10Seed2, each followed by the screen's name. Test names must be
      // unique.
      return "Level" + std::to_string(level.gkIndex + 1) + "Seed" + std::to_string(level.seed) + std::get<1>(info.param).name;
    });

class ViewOnTheGround : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(ViewOnTheGround, TheViewNeverShowsPastThePaintedGround) {
  GameRun run({{"first_game", 1}});
  run.frames(1);
  const ArenaBounds ground = ArenaBounds::of(run);
  const CameraRig& rig = run.get<CameraRig>("camera");
  SceneObject& hero = run.object("sp_layer/role");
  const Screen& screen = GetParam().screen;
  // Two opposite corners of the ground push the view against all four of its edges; the origin is
  // the case away from them.
  for (const Vec2 at : {Vec2{ground.left, ground.top}, Vec2{ground.right, ground.bottom}, Vec2{0, 0}}) {
    hero.setPosition({at.x, at.y, hero.position().z});
    // No frame runs after the hero is moved, so the view has to follow from the hero's position
    // when the list is built. The inverse then takes canvas pixels back to world units.
    const Affine toWorld = buildDrawList(run.engine(), {}, screen).canvasFromWorld.inverse();
    // Canvas (0, 0) is the view's upper left and (width, height) its lower right, so these two
    // points give all four edges.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{kCanvasWidth, screen.height}}) {
      const Vec2 w = toWorld.apply(corner);
      EXPECT_GE(w.x, rig.bounds_min.x - 1e-3f);
      EXPECT_LE(w.x, rig.bounds_max.x + 1e-3f);
      EXPECT_GE(w.y, rig.bounds_min.y - 1e-3f);
      EXPECT_LE(w.y, rig.bounds_max.y + 1e-3f);
    }
  }
}

// The scale must be the same 100 for each screen shape, so extra height can only show more world:
// 1680 pixels show 16.8 units. The vertical factor is negative because world y grows upward and
// canvas y downward.
TEST_P(ViewOnTheGround, ATallerScreenSeesMoreAtTheSameScale) {
  GameRun run({{"first_game", 1}});
  run.frames(1);
  const Affine m = buildDrawList(run.engine(), {}, GetParam().screen).canvasFromWorld;
  EXPECT_NEAR(m.a, 100, 1e-3) << "100 canvas pixels a unit";
  EXPECT_NEAR(m.d, -100, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ViewOnTheGround, ::testing::ValuesIn(kScreenShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wl::test
