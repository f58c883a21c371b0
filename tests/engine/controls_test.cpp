// The controls on the real scenes, as a finger, a mouse or the keyboard reaches them: only
// the topmost control under a point answers, a press shows while held and counts only when
// lifted over the control, the joystick is placed only on the lower screen outside controls,
// and the keyboard's confirm and back press what a player would expect.
#include <gtest/gtest.h>

#include "engine/controls.h"
#include "engine/draw_list.h"
#include "platform/joystick.h"
#include "platform/ui.h"
#include "support/battle.h"

namespace wl::test {
namespace {

class OnScreen {
public:
  OnScreen(GameRun& run) : run_(run), controls_(run.engine()) {}
  DrawList frame() { return buildDrawList(run_.engine(), controls_.look()); }
  Vec2 centre(const std::string& path) { return canvasTransform(run_.object(path), frame()).apply({0, 0}); }
  Controls& controls() { return controls_; }
  void down(Vec2 p) { controls_.pointerDown(1, p, frame()); }
  void move(Vec2 p) { controls_.pointerMove(1, p, frame()); }
  void up(Vec2 p) { controls_.pointerUp(1, p, frame()); }

private:
  GameRun& run_;
  Controls controls_;
};

bool shown(GameRun& run, const std::string& path) { return run.object(path).activeInHierarchy(); }

TEST(Controls, OnlyTheTopmostControlUnderAPointAnswers) {
  GameRun run({}, "Title");
  run.frames(2);
  OnScreen screen(run);
  const Vec2 start = screen.centre("canvas/btn_menu");
  screen.controls().tap(start, screen.frame());
  run.frames(1);
  ASSERT_TRUE(shown(run, "canvas/ui_cg")) << "the start control opened the story";
  const std::string page = run.object("canvas/ui_cg/txt").get<Text>()->text;
  // The story panel now covers the start control: the same point turns the page.
  screen.controls().tap(start, screen.frame());
  run.frames(1);
  EXPECT_TRUE(shown(run, "canvas/ui_cg"));
  EXPECT_NE(run.object("canvas/ui_cg/txt").get<Text>()->text, page);
}

TEST(Controls, APressShowsWhileHeldAndCountsOnlyWhenLiftedOverTheControl) {
  GameRun run({}, "Title");
  run.frames(2);
  OnScreen screen(run);
  const int start = run.object("canvas/btn_menu").id();
  const Vec2 at = screen.centre("canvas/btn_menu");
  auto drawn = [&] {
    for (auto& item : screen.frame().items)
      if (item.name.rfind("ui_start", 0) == 0) return item;
    return DrawItem{};
  };
  screen.down(at);
  EXPECT_EQ(screen.controls().look().pressed, start);
  const DrawItem held = drawn();
  EXPECT_TRUE(held.name == "ui_start_down" || held.color.r < 255) << "pressed, it shows its pressed picture or darkens";
  screen.move({at.x, at.y - 400});  // slid off: no longer pressed
  EXPECT_EQ(screen.controls().look().pressed, 0);
  EXPECT_EQ(drawn().name, "ui_start");
  EXPECT_EQ(drawn().color, (Rgba{255, 255, 255, 255}));
  screen.up({at.x, at.y - 400});
  run.frames(1);
  EXPECT_FALSE(shown(run, "canvas/ui_cg")) << "lifted elsewhere, nothing was pressed";
  screen.down(at);
  screen.up(at);
  run.frames(1);
  EXPECT_TRUE(shown(run, "canvas/ui_cg"));
}

TEST(Controls, TheJoystickIsPlacedOnlyOnTheLowerScreenOutsideControls) {
  GameRun run({{"first_game", 1}});
  run.frames(2);
  OnScreen screen(run);
  Joystick& stick = *run.engine().joystick();
  screen.down({360, 300});  // the upper battle screen
  screen.move({460, 300});
  EXPECT_FALSE(stick.dragged());
  screen.up({460, 300});
  screen.down({200, 1000});
  EXPECT_TRUE(stick.dragged());
  EXPECT_EQ(stick.axisX(), 0) << "under the finger, the knob asks for nothing yet";
  screen.move({205, 1000});  // inside the dead zone
  EXPECT_EQ(stick.axisX(), 0);
  screen.move({200 + 2 * stick.radius, 1000 - stick.radius});  // far past the radius, up and right
  EXPECT_NEAR(length({stick.axisX(), stick.axisY()}), 1, 1e-4);
  EXPECT_GT(stick.axisX(), 0);
  EXPECT_GT(stick.axisY(), 0);
  const Vec3 knob = run.object("canvas/ui_layer/joystick/knob").localPosition();
  EXPECT_NEAR(length({knob.x, knob.y}), stick.radius, 1e-3) << "the knob stays within the radius";
  screen.up({0, 0});
  EXPECT_FALSE(stick.dragged());
  EXPECT_EQ(run.object("canvas/ui_layer/joystick/knob").localPosition(), (Vec3{0, 0, 0}));
}

TEST(Controls, ConfirmPressesThePanelsLastControlAndBackItsCloseControl) {
  GameRun run({{"first_game", 1}});
  run.frames(2);
  OnScreen screen(run);
  screen.controls().back(screen.frame());  // no panel: the settings control
  run.frames(1);
  ASSERT_EQ(run.engine().timeScale(), 0) << "the settings panel opened";
  screen.controls().confirm(screen.frame());  // its last control: back to the battle
  run.frames(1);
  EXPECT_EQ(run.engine().timeScale(), 1);
  screen.controls().back(screen.frame());
  run.frames(1);
  screen.controls().back(screen.frame());  // the panel's close control
  run.frames(1);
  EXPECT_EQ(run.engine().timeScale(), 1);
}

TEST(Controls, BackPressesTheControlThatSaysItClosesItsPanelWhateverItsHandlersName) {
  GameRun run({{"first_game", 1}});
  run.frames(2);
  OnScreen screen(run);
  screen.controls().back(screen.frame());  // the settings control
  run.frames(1);
  ASSERT_EQ(run.engine().timeScale(), 0);
  const std::string panel = "canvas/other_layer/set_layer/";
  run.run("set " + panel + "btn_close:Button.closes_panel false\nset " + panel + "btn_music:Button.closes_panel true");
  const std::string music = run.object(panel + "btn_music/txt").get<Text>()->text;
  screen.controls().back(screen.frame());
  run.frames(1);
  EXPECT_EQ(run.engine().timeScale(), 0) << "btnClose no longer says it closes: the panel stays";
  EXPECT_NE(run.object(panel + "btn_music/txt").get<Text>()->text, music) << "the control that says so was pressed";
}

TEST(Controls, BackSaysWhetherAControlTookIt) {
  GameRun title({}, "Title");
  title.frames(2);
  OnScreen onTitle(title);
  EXPECT_FALSE(onTitle.controls().back(onTitle.frame())) << "nothing on the title closes";
  GameRun battle({{"first_game", 1}});
  battle.frames(2);
  OnScreen inBattle(battle);
  EXPECT_TRUE(inBattle.controls().back(inBattle.frame())) << "the settings control";
  battle.frames(1);
  EXPECT_TRUE(inBattle.controls().back(inBattle.frame())) << "the settings panel's close control";
}

TEST(Controls, LosingTheFocusPausesARunningBattleOnly) {
  GameRun run({{"first_game", 1}});
  run.frames(2);
  OnScreen screen(run);
  screen.controls().focusLost(screen.frame());
  run.frames(1);
  EXPECT_EQ(run.engine().timeScale(), 0);
  const auto panels = run.object("canvas/other_layer").children().size();
  screen.controls().focusLost(screen.frame());  // already paused: no second panel
  run.frames(1);
  EXPECT_EQ(run.object("canvas/other_layer").children().size(), panels);
}

}  // namespace
}  // namespace wl::test
