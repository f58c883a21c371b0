// The hub screen: its creation, the level badges, the balance display, its two panels and
// the start control.
#include <gtest/gtest.h>

#include "hub/main.h"
#include "hub_run.h"
#include "platform/audio.h"

namespace wl::test {
namespace {

// Builds the hub scene from chosen saved values through HubRun and checks what the screen shows
// and how its controls act. Creation reads the store into the static fields of Main, a fixed step
// carries the balance to its text, and clicks close panels or leave for the battle.
TEST(HubScreen, TheBadgesShowTheLastWonTheNextAndTheOneAfter) {
  const struct {
    int index;
    bool lastShown;
    // The badges read index, index + 1 and index + 2. The last row starts from the largest int, so
    // the sums must be made in a wider type or they would overflow. At 0 nothing has been won and
    // the first badge is hidden, so its text is not compared.
    const char *last, *next, *after;
  } cases[] = {{0, false, "", "1", "2"}, {9, true, "9", "10", "11"}, {2147483647, true, "2147483647", "2147483648", "2147483649"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    HubRun hub({{"game_gk_index", c.index}});
    EXPECT_EQ(hub.shown("canvas/gk_layer/img_gk0"), c.lastShown);
    EXPECT_EQ(hub.shown("canvas/gk_layer/img_a0"), c.lastShown);
    if (c.lastShown) {
      EXPECT_EQ(hub.text("canvas/gk_layer/img_gk0/txt"), c.last);
    }
    EXPECT_EQ(hub.text("canvas/gk_layer/img_gk1/txt"), c.next);
    EXPECT_EQ(hub.text("canvas/gk_layer/img_gk2/txt"), c.after);
  }
}

TEST(HubScreen, CreationReloadsTheStoreHidesThePanelsAndPlaysMusicOnlyWithSound) {
  for (int sound : {0, 1}) {
    SCOPED_TRACE(sound);
    // Stale values left in the statics on purpose: 40 and 3 can then only come from the store.
    Main::total_gold = 999;
    Main::role_hp = 0;
    HubRun hub({{"total_gold", 40}, {"role_max_hp", 3}, {"is_sound", sound}});
    EXPECT_EQ(Main::total_gold, 40);
    EXPECT_EQ(Main::role_hp, 3);
    EXPECT_FALSE(hub.shown("canvas/ui_ts"));
    EXPECT_FALSE(hub.shown("canvas/ui_lv_up"));
    EXPECT_EQ(hub.run.get<AudioSource>("audio/as_bg").isPlaying(), sound == 1);
    EXPECT_EQ(hub.run.engine().targetFrameRate(), 60);
  }
}

TEST(HubScreen, TheBalanceFollowsWithinOneFixedStepAlsoUnderANotice) {
  HubRun hub({{"total_gold", 100}});
  hub.run.steps(1);
  EXPECT_EQ(hub.text("canvas/txt_money"), "100");
  hub.select(1);
  hub.buy();
  ASSERT_EQ(hub.notices().size(), 1u);
  hub.run.steps(1);
  EXPECT_EQ(hub.text("canvas/txt_money"), "0");
  Main::addXiuWei(250);
  // The store has the new balance at once; the text waits for the next fixed step.
  EXPECT_EQ(hub.run.prefs().getInt("total_gold", -1), 250);
  hub.run.steps(1);
  EXPECT_EQ(hub.text("canvas/txt_money"), "250");
}

TEST(HubScreen, ThePanelsCloseAndTheLevelPanelRestartsTime) {
  HubRun hub;
  hub.run.object("canvas/ui_ts").setActive(true);
  hub.run.object("canvas/ui_lv_up").setActive(true);
  // Time is stopped first, to tell the two close buttons apart: ui_ts leaves the scale at 0,
  // ui_lv_up sets it to 1.
  hub.run.engine().setTimeScale(0);
  hub.run.run("click canvas/ui_ts/btn_close");
  EXPECT_FALSE(hub.shown("canvas/ui_ts"));
  EXPECT_EQ(hub.run.engine().timeScale(), 0.f);
  hub.run.run("click canvas/ui_lv_up/btn_close");
  EXPECT_FALSE(hub.shown("canvas/ui_lv_up"));
  EXPECT_EQ(hub.run.engine().timeScale(), 1.f);
}

TEST(HubScreen, TheStartControlLeavesForTheBattle) {
  HubRun hub({{"first_game", 1}, {"game_gk_index", 4}});
  hub.run.run("click canvas/btn_start\nframes 2");
  EXPECT_EQ(hub.run.engine().sceneName(), "Game");
  // The battle shows the saved index plus one: 4 gives "5".
  EXPECT_EQ(hub.run.get<Text>("canvas/txt_gk").text, "5");
}

}  // namespace
}  // namespace wl::test
