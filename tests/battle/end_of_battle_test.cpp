// The end panel: what it shows after a victory or a defeat, what leaving pays and saves,
// the pickup that a victory unlocks, a panel lacking a part, and the second life.
#include <gtest/gtest.h>

#include "battle/game.h"
#include "battle/tags.h"
#include "engine/draw_list.h"
#include "hub/main.h"
#include "support/battle.h"
#include "support/error_lines.h"

namespace wl::test {
namespace {

// Most tests start a battle from saved preferences, run at least one fixed step, put the score or
// kill count in place by hand and call dealEnd with true for a victory or false for a defeat. They
// then read the panel under canvas/ui_end and, where the outcome is saved, the preferences written
// by dealEnd or by the click on btn_ok. Two tests reach the panel through the running battle
// instead, by filling the kill count or emptying the hero's hearts. Game::share() is fetched after
// each GameRun is built, because it has to be that run's battle.
std::string text(GameRun& run, const std::string& path) { return run.get<Text>(path).text; }
// Uses the state in the hierarchy, so a part counts as shown only when the panels above it are
// active too.
bool shown(GameRun& run, const std::string& path) { return run.object(path).activeInHierarchy(); }

TEST(EndOfBattle, ADefeatOnLevelOneShowsThePointsAndKeepsTheLevel) {
  GameRun run({{"first_game", 1}, {"total_gold", 5}});
  run.steps(1);
  // Set after the battle has started, so that this is the score dealEnd works with.
  Main::game_get_xiuwei = 12;
  Game::share()->dealEnd(false);
  EXPECT_EQ(run.engine().timeScale(), 0.f);
  EXPECT_EQ(text(run, "canvas/ui_end/txt_end"), "获得修为：12");
  EXPECT_EQ(run.get<Image>("canvas/ui_end/img_end").sprite.name, "ui_end11");
  // Level one has no level before it, so the badge for the previous level and img_a0 stay hidden.
  EXPECT_FALSE(shown(run, "canvas/ui_end/img_gk0"));
  EXPECT_FALSE(shown(run, "canvas/ui_end/img_a0"));
  EXPECT_EQ(text(run, "canvas/ui_end/img_gk1/txt"), "1");
  EXPECT_EQ(text(run, "canvas/ui_end/img_gk2/txt"), "2");
  EXPECT_TRUE(shown(run, "canvas/ui_end/btn_relive"));
  // The first click pays 12 on top of the saved 5, which gives 17. A second payment would make it
  // 29.
  run.run("click canvas/ui_end/btn_ok\nclick canvas/ui_end/btn_ok");
  EXPECT_EQ(run.prefs().getInt("total_gold", -1), 17) << "paid once, however often the control is tapped";
  // A defeat writes no level at all, so the key that was absent from the save is still absent.
  EXPECT_FALSE(run.prefs().hasKey("game_gk_index"));
  EXPECT_EQ(run.engine().timeScale(), 1.f);
}

TEST(EndOfBattle, AVictoryDoublesThePointsAndTheVideoBonusMakesThemTenfold) {
  GameRun run({{"first_game", 1}});
  run.steps(1);
  Main::game_get_xiuwei = 30;
  Game::share()->dealEnd(true);
  EXPECT_EQ(text(run, "canvas/ui_end/txt_end"), "获得修为：60");
  EXPECT_EQ(run.get<Image>("canvas/ui_end/img_end").sprite.name, "ui_end10");
  EXPECT_FALSE(shown(run, "canvas/ui_end/btn_relive")) << "no second life after a victory";
  // The bonus multiplies the amount already doubled: 30 becomes 60 at the victory and 600 here. It
  // can be taken once, so its button disappears.
  Game::share()->getVideoXiuWei();
  EXPECT_EQ(text(run, "canvas/ui_end/txt_end"), "获得修为：600");
  EXPECT_FALSE(shown(run, "canvas/ui_end/btn_video"));
  run.run("click canvas/ui_end/btn_ok");
  EXPECT_EQ(run.prefs().getInt("total_gold", -1), 600);
  // No index was saved, which counts as level index 0, so the victory stores 1.
  EXPECT_EQ(run.prefs().getInt("game_gk_index", -1), 1);
}

TEST(EndOfBattle, ThePanelCentresItsBadgesAndWhicheverOfItsVideoControlsShow) {
  const struct {
    const char* name;
    int level;  // saved game_gk_index
    bool win, bonusPaid;
    // The expected places are balanced around x 360: two controls sit at 225 and 495, a single one
    // at 360, and the outer badges at 260 and 460 or at 160 and 560.
    std::vector<std::pair<const char*, float>> centres;  // canvas x of what shows
  } cases[] = {
      {"a first victory", 0, true, false, {{"btn_video", 360}, {"img_gk1", 260}, {"img_gk2", 460}}},
      {"a defeat", 4, false, false, {{"btn_video", 225}, {"btn_relive", 495}, {"img_gk0", 160}, {"img_gk2", 560}}},
      {"a defeat with the bonus paid", 4, false, true, {{"btn_relive", 360}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameRun run({{"first_game", 1}, {"game_gk_index", c.level}});
    run.steps(1);
    Game::share()->dealEnd(c.win);
    if (c.bonusPaid) Game::share()->getVideoXiuWei();
    // Built straight after the calls above without running another frame, so the layout has to be
    // right at once.
    const DrawList frame = buildDrawList(run.engine());
    for (const auto& [part, x] : c.centres) {
      SceneObject& o = run.object(std::string("canvas/ui_end/") + part);
      // The part's own origin carried through its canvas transform gives the point where it is
      // drawn.
      const Vec2 at = canvasTransform(o, frame).apply({0, 0});
      EXPECT_NEAR(at.x, x, 1e-3) << part;
      // Badges carry no Button, so the tap check applies to the controls alone. It catches a
      // control that is drawn in one place and answers in another.
      if (o.get<Button>()) {
        EXPECT_EQ(frame.buttonAt(at), o.id()) << part << " answers a tap where it is drawn";
      }
    }
  }
}

TEST(EndOfBattle, ThePanelShowsTheKillsAndTheTimeTheBattleRanWithStoppedTimeLeftOut) {
  GameRun run({{"first_game", 1}});
  run.steps(3 * 50 + 10);  // three seconds and a fifth of fixed steps
  // The settings panel holds time for these 120 frames. The 160 steps before it make 3.2 seconds,
  // so the panel must still read 0:03.
  run.run("click canvas/ui_layer/btn_set\nframes 120\nclick canvas/other_layer/set_layer/btn_close");
  Game& game = *Game::share();
  game.game_kill_num = 12;
  game.dealEnd(false);
  EXPECT_EQ(text(run, "canvas/ui_end/txt_kill"), "击杀 12");
  EXPECT_EQ(text(run, "canvas/ui_end/txt_time"), "用时 0:03");
}

TEST(EndOfBattle, FromLevelTwoOnThePreviousLevelIsShown) {
  GameRun run({{"first_game", 1}, {"game_gk_index", 4}});
  run.steps(1);
  Game::share()->dealEnd(false);
  EXPECT_TRUE(shown(run, "canvas/ui_end/img_gk0"));
  EXPECT_TRUE(shown(run, "canvas/ui_end/img_a0"));
  EXPECT_EQ(text(run, "canvas/ui_end/img_gk0/txt"), "4");
  EXPECT_EQ(text(run, "canvas/ui_end/img_gk1/txt"), "5");
  EXPECT_EQ(text(run, "canvas/ui_end/img_gk2/txt"), "6");
}

TEST(EndOfBattle, WinningLevelThreeUnlocksTheFirstPickupOnce) {
  // Index 2 is the third level, the one named in the unlock text below.
  GameRun run({{"first_game", 1}, {"game_gk_index", 2}});
  run.steps(1);
  Game::share()->dealEnd(true);
  // The unlock has to reach both the saved progress and the static copy in Main.
  EXPECT_EQ(run.prefs().getInt("item_is_open0", -1), 1);
  EXPECT_EQ(Main::item_is_open[0], 1);
  EXPECT_EQ(text(run, "canvas/ui_end/img_item/txt_name"), "北冥功法");
  EXPECT_EQ(text(run, "canvas/ui_end/img_item/txt_ts"), "第3关解锁");
  EXPECT_EQ(run.get<Image>("canvas/ui_end/img_item/img").sprite.name, "item0");

  GameRun again({{"first_game", 1}, {"game_gk_index", 2}, {"item_is_open0", 1}});
  again.steps(1);
  Game::share()->dealEnd(true);
  EXPECT_EQ(text(again, "canvas/ui_end/img_item/txt_name"), "凌波微步") << "the next one to come";
  EXPECT_EQ(text(again, "canvas/ui_end/img_item/txt_ts"), "第6关解锁");
  // The panel only announces the second pickup. It opens at level six, so winning level three must
  // not save it.
  EXPECT_FALSE(again.prefs().hasKey("item_is_open1"));
}

TEST(EndOfBattle, APanelPartThatIsOnlyShownOrHiddenCannotCostThePointsThePickupOrTheAd) {
  // One run for each part removed from the panel. Its absence may cost an error line but none of
  // the steps that follow in dealEnd.
  for (const char* part : {"btn_relive", "img_gk0", "img_item"}) {
    SCOPED_TRACE(part);
    GameRun run({{"first_game", 1}, {"game_gk_index", 2}, {"role_max_hp", 9}, {"total_gold", 0}});
    run.run("frames 70");  // the interstitial has loaded
    destroy(run.object(std::string("canvas/ui_end/") + part));
    // A frame passes so that the destroyed part has really left the panel, which the assertion
    // below confirms before the test relies on it.
    run.frames(1);
    ASSERT_EQ(run.object("canvas/ui_end").findChild(part), nullptr);
    Game& game = *Game::share();
    for (SceneObject* e : run.tagged(tags::kEnemy)) destroy(*e);  // no more kills, no more points
    // With nothing left to spawn and the field emptied, the score stays at 30 until the battle
    // ends.
    game.game_enemy_max_num = 0;
    Main::game_get_xiuwei = 30;
    // Reaching the needed count starts the countdown, so the end comes from the battle's own path
    // and not from a direct call.
    game.game_kill_num = game.game_need_kill;
    ExpectErrorLine missing(std::string("has no child '") + part + "'");
    run.steps(100);  // the clear countdown ends the battle
    ASSERT_TRUE(shown(run, "canvas/ui_end"));
    EXPECT_EQ(missing.seen(), 1);
    // The victory doubles 30 to 60. Leaving then adds that to the saved 0 and moves the level
    // index from 2 to 3.
    EXPECT_EQ(game.temp_get_exp, 60);
    EXPECT_EQ(run.prefs().getInt("item_is_open0", -1), 1);
    EXPECT_EQ(run.ads().counts().interstitialShows, 1);
    run.run("click canvas/ui_end/btn_ok");
    EXPECT_EQ(run.prefs().getInt("total_gold", -1), 60);
    EXPECT_EQ(run.prefs().getInt("game_gk_index", -1), 3);
  }
}

TEST(EndOfBattle, ADefeatUnlocksNothingAndAllSevenUnlockedHideTheNextPickup) {
  // Index 5 is level six, where a victory would open the second pickup, so a wrong unlock would
  // show here.
  GameRun lost({{"first_game", 1}, {"game_gk_index", 5}});
  lost.steps(1);
  Game::share()->dealEnd(false);
  EXPECT_FALSE(lost.prefs().hasKey("item_is_open1"));

  GameRun all({{"first_game", 1}, {"item_is_open0", 1}, {"item_is_open1", 1}, {"item_is_open2", 1},
               {"item_is_open3", 1}, {"item_is_open4", 1}, {"item_is_open5", 1}, {"item_is_open6", 1}});
  all.steps(1);
  Game::share()->dealEnd(true);
  EXPECT_FALSE(shown(all, "canvas/ui_end/img_item"));
}

TEST(EndOfBattle, ASecondLifeResumesTheSameBattleWithFullHearts) {
  GameRun run({{"first_game", 1}, {"role_max_hp", 3}});
  // Moves the hero away from its starting place, so that the position check after the second life
  // means something.
  run.run("stick 1 1\nseconds 0.5\nrelease");
  run.steps(1);
  Game& game = *Game::share();
  game.game_kill_num = 12;
  const auto enemies = run.tagged(tags::kEnemy).size();
  Main::role_hp = 0;
  // Gives the hero's death 40 steps to bring up the end panel by itself.
  run.steps(40);
  ASSERT_TRUE(shown(run, "canvas/ui_end"));
  game.gameRelive();
  EXPECT_FALSE(shown(run, "canvas/ui_end"));
  EXPECT_EQ(run.engine().timeScale(), 1.f);
  EXPECT_EQ(Main::role_hp, 3);
  EXPECT_EQ(run.object("sp_layer/role").position().x, 0.f);
  EXPECT_EQ(run.object("sp_layer/role").position().y, -1.8f);
  // The heart pictures count from zero, so img2 is the third and last of three and must be full
  // again.
  EXPECT_EQ(run.get<Image>("canvas/hp_layer/img2").sprite.name, "ui_hp");
  EXPECT_EQ(game.game_kill_num, 12);
  EXPECT_EQ(run.tagged(tags::kEnemy).size(), enemies);
  // If the death state or the empty hearts were left over, the panel would come back within these
  // steps.
  run.steps(30);
  EXPECT_FALSE(shown(run, "canvas/ui_end")) << "the hero lives again";
}

TEST(EndOfBattle, TheSettingsPanelHoldsTheBattleUntilItIsClosed) {
  GameRun run({{"first_game", 1}});
  run.steps(1);
  run.run("click canvas/ui_layer/btn_set");
  EXPECT_EQ(run.engine().timeScale(), 0.f);
  run.run("frames 2\nclick canvas/other_layer/set_layer/btn_music");
  EXPECT_EQ(run.engine().timeScale(), 0.f) << "switching the music leaves the battle held";
  run.run("click canvas/other_layer/set_layer/btn_close\nframes 2");
  EXPECT_EQ(run.engine().timeScale(), 1.f);
  // Closing removes the panel from its layer instead of hiding it.
  EXPECT_TRUE(run.object("canvas/other_layer").children().empty());
}

}  // namespace
}  // namespace wl::test
