// The canvas takes the screen's shape from 9:16 to 9:21, and on every shape the real scenes
// keep their HUD and controls inside the safe area: the battle's top bar at the top, the
// joystick at the bottom, the hub's balance and its two buttons at their edges.
#include <gtest/gtest.h>

#include "engine/draw_list.h"
#include "engine/ui_layout.h"
#include "support/battle.h"
#include "support/screens.h"

namespace wl::test {
namespace {

struct Output {
  float width, height;
  float canvasHeight;
};

TEST(CanvasShape, IsAsTallAsTheScreenFromNineBySixteenToNineByTwentyOne) {
  for (const Output& o : {Output{720, 1280, 1280}, Output{1080, 1920, 1280}, Output{1080, 2340, 1560},
                          Output{390, 844, 1558}, Output{1080, 2520, 1680}, Output{1080, 2800, 1680},
                          Output{1920, 1080, 1280}, Output{0, 0, 1280}})
    EXPECT_EQ(canvasHeightFor(o.width, o.height), o.canvasHeight) << o.width << " x " << o.height;
}

/// Everything the canvas of the scene draws that is narrower than the screen: the HUD,
/// panels and controls, not the backgrounds and veils that fill it.
Area hudArea(const DrawList& frame, GameRun& run) {
  const std::set<int> ui = idsUnder(run.object("canvas"));
  Area a;
  for (const DrawItem& d : frame.items) {
    if (!ui.count(d.object)) continue;
    const Area item = areaOf(d);
    if (item.right - item.left < kCanvasWidth) a.include(item);
  }
  return a;
}

class OnEveryScreen : public ::testing::TestWithParam<ScreenShape> {
protected:
  const Screen& screen() const { return GetParam().screen; }
  float safeBottom() const { return screen().height - screen().safe_bottom; }
  void expectInsideTheSafeArea(const Area& a, const char* what) const {
    EXPECT_GE(a.top, screen().safe_top) << what;
    EXPECT_LE(a.bottom, safeBottom()) << what;
    EXPECT_GE(a.left, 0) << what;
    EXPECT_LE(a.right, kCanvasWidth) << what;
  }
};

TEST_P(OnEveryScreen, TheBattleKeepsItsTopBarAtTheTopAndItsJoystickAtTheBottom) {
  GameRun run({{"first_game", 1}, {"game_gk_index", 9}});  // a boss level: the boss's bar and dialogue show
  run.frames(1);
  const DrawList frame = buildDrawList(run.engine(), {}, screen());
  expectInsideTheSafeArea(hudArea(frame, run), "the HUD");
  Area topBar;
  for (const char* part : {"canvas/txt_gk", "canvas/txt_gk_label", "canvas/txt_alive", "canvas/txt_alive_label",
                           "canvas/hp_layer", "canvas/ui_boss_hp", "canvas/ui_layer/btn_set"})
    topBar.include(areaOfItems(frame, idsUnder(run.object(part))));
  EXPECT_LE(topBar.bottom, screen().safe_top + 230) << "the top bar hugs the top of the safe area";
  const Area stick = areaOfItems(frame, idsUnder(run.object("canvas/ui_layer/joystick")));
  EXPECT_GE(stick.top, safeBottom() - 320) << "the joystick rests at the bottom";
  const Area talk = areaOfItems(frame, idsUnder(run.object("canvas/ui_talk")));
  EXPECT_GE(talk.top, safeBottom() - 480) << "the dialogue sits at the bottom";
}

TEST_P(OnEveryScreen, TheHubKeepsItsBalanceAtTheTopAndItsButtonsAtTheBottom) {
  GameRun run({{"first_game", 1}, {"cg_state", 1}}, "Main");
  run.frames(1);
  const DrawList frame = buildDrawList(run.engine(), {}, screen());
  expectInsideTheSafeArea(hudArea(frame, run), "the hub");
  const Area balance = areaOfItems(frame, idsUnder(run.object("canvas/img_money")));
  EXPECT_LE(balance.bottom, screen().safe_top + 100);
  for (const char* button : {"canvas/btn_video", "canvas/btn_start"})
    EXPECT_GE(areaOfItems(frame, idsUnder(run.object(button))).top, safeBottom() - 160) << button;
}

TEST_P(OnEveryScreen, TheStoryKeepsItsLinesInsideTheSafeArea) {
  GameRun run({}, "Title");
  run.run("frames 2\nclick canvas/btn_menu\nframes 2");
  const DrawList frame = buildDrawList(run.engine(), {}, screen());
  expectInsideTheSafeArea(hudArea(frame, run), "the title and the story panel");
  EXPECT_GE(areaOfItems(frame, idsUnder(run.object("canvas/ui_cg/img_txt_bg"))).top, safeBottom() - 300);
}

TEST_P(OnEveryScreen, TapsFindTheControlsWhereTheyAreDrawn) {
  GameRun run({{"first_game", 1}, {"cg_state", 1}}, "Main");
  run.frames(1);
  const DrawList frame = buildDrawList(run.engine(), {}, screen());
  for (const char* path : {"canvas/btn_start", "canvas/skill_layer/btn_skill5", "canvas/hp_layer/btn_add"}) {
    SceneObject& button = run.object(path);
    EXPECT_EQ(frame.buttonAt(canvasTransform(button, frame).apply({0, 0})), button.id()) << path;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, OnEveryScreen, ::testing::ValuesIn(kScreenShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wl::test
