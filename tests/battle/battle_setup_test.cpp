// Setting a battle up: the tutorial of the very first battle, the level's target or boss,
// and the per-battle hero values derived from the saved skills.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/game.h"
#include "battle/tags.h"
#include "enemies/enemy.h"
#include "hub/main.h"
#include "support/battle.h"

namespace wl::test {
namespace {

// Each test builds a GameRun from a few saved preferences, runs one frame so that the battle scene
// sets itself up, and then reads the result from the canvas, the scene objects, the shared Game
// instance and the static members of Game and Main. The saved flag first_game decides whether the
// tutorial holds the battle, and the saved game_gk_index, which counts from zero, picks the level.
// The boss levels share one parameterised test fed with BossLevel rows. The skill tests compare a
// save without skills with one that has them, so the base values in one explain the raised values
// in the other.
TEST(BattleSetup, FirstBattleEverShowsTheTutorialWithTimeStoppedAndSavesTheFlagAtOnce) {
  GameRun run;
  run.frames(1);
  EXPECT_EQ(run.get<Text>("canvas/txt_gk").text, "1");
  EXPECT_EQ(run.get<Text>("canvas/txt_alive").text, "30 / 30");
  EXPECT_TRUE(run.object("canvas/ui_teach").activeSelf());
  EXPECT_EQ(run.engine().timeScale(), 0.f);
  EXPECT_EQ(run.prefs().getInt("first_game", -1), 1);
  // Counting fixed steps shows that the simulation itself stands still while frames go on being
  // drawn, which the time scale alone would not prove.
  run.frames(30);
  EXPECT_EQ(run.engine().fixedSteps(), 0u);

  run.run("click canvas/ui_teach/btn_close\nframes 3");
  EXPECT_FALSE(run.object("canvas/ui_teach").activeSelf());
  EXPECT_EQ(run.engine().timeScale(), 1.f);
  EXPECT_GT(run.engine().fixedSteps(), 0u);
}

TEST(BattleSetup, LaterBattlesStartAtOnce) {
  // With the flag already saved, the tutorial stays hidden and nothing else stops time on an
  // ordinary level.
  GameRun run({{"first_game", 1}});
  run.frames(1);
  EXPECT_FALSE(run.object("canvas/ui_teach").activeSelf());
  EXPECT_EQ(run.engine().timeScale(), 1.f);
}

TEST(BattleSetup, LevelOneSpawnsFiveOfItsThirtyEnemiesOnTheEdges) {
  GameRun run;
  run.frames(1);
  const auto enemies = run.tagged(tags::kEnemy);
  ASSERT_EQ(enemies.size(), 5u);
  for (SceneObject* e : enemies) {
    // The absolute value accepts either side edge, while the height may lie anywhere from -6 to
    // 1.6.
    EXPECT_EQ(std::fabs(e->position().x), 3.8f);
    EXPECT_GE(e->position().y, -6.f);
    EXPECT_LE(e->position().y, 1.6f);
    EXPECT_EQ(e->parent(), &run.object("sp_layer"));
    EXPECT_EQ(e->get<Enemy>()->enemy_hp, 5.f);
  }
  Game& game = *Game::share();
  EXPECT_EQ(game.game_need_kill, 30);
  // These are the enemies still to come: 30 needed less the 5 already on the field leaves 25.
  EXPECT_EQ(game.game_enemy_max_num, 25);
  SceneObject& hero = run.object("sp_layer/role");
  EXPECT_EQ(hero.position(), (Vec3{0, -1.8f, -1}));
  EXPECT_EQ(run.get<SkeletonAnimation>("sp_layer/role/body").current(), "dj");
  EXPECT_TRUE(run.get<SkeletonAnimation>("sp_layer/role/body").flipped()) << "the moving-right orientation";
}

struct BossLevel {
  int index;  // saved game_gk_index
  // This number ends the scene object's name and the portrait's sprite name, so boss 0 is "boss0"
  // with "ui_talk0".
  int boss;
  int line;
  float hp;
  const char* name;  // on the boss's bar
};

class BossLevelTest : public ::testing::TestWithParam<BossLevel> {};

TEST_P(BossLevelTest, OpensWithTheBossAloneAndItsLineWithTimeStopped) {
  const BossLevel& c = GetParam();
  // The tutorial is marked as seen, so the stopped time checked below comes from the boss's
  // opening line.
  GameRun run({{"first_game", 1}, {"game_gk_index", c.index}});
  run.frames(1);
  EXPECT_TRUE(Main::is_boss_gk);
  Game& game = *Game::share();
  EXPECT_EQ(game.boss_index, c.boss);
  EXPECT_EQ(game.game_need_kill, 1);
  const auto enemies = run.tagged(tags::kEnemy);
  ASSERT_EQ(enemies.size(), 1u);
  EXPECT_EQ(enemies[0]->name(), "boss" + std::to_string(c.boss));
  EXPECT_TRUE(enemies[0]->get<Enemy>()->is_boss);
  EXPECT_EQ(enemies[0]->get<Enemy>()->enemy_hp, c.hp);
  EXPECT_EQ(std::fabs(enemies[0]->position().x), 3.f);
  EXPECT_TRUE(run.object("canvas/ui_talk").activeSelf());
  EXPECT_EQ(run.get<Text>("canvas/ui_talk/txt").text, Game::TALK_INFO_start[c.line]);
  EXPECT_EQ(run.get<Image>("canvas/ui_talk/img_talk").sprite.name, "ui_talk" + std::to_string(c.boss));
  EXPECT_TRUE(run.object("canvas/ui_boss_hp").activeSelf());
  EXPECT_EQ(run.get<Image>("canvas/ui_boss_hp/img_boss_hp").fill, 1.f);
  EXPECT_EQ(run.get<Text>("canvas/ui_boss_hp/txt_name").text, c.name);
  EXPECT_EQ(run.engine().timeScale(), 0.f);
  EXPECT_EQ(run.get<Text>("canvas/txt_alive").text, "1 / 1");
  run.frames(60);
  EXPECT_EQ(run.tagged(tags::kEnemy).size(), 1u) << "no ordinary enemy joins a boss";
}

// Hit points rise by 50 a level: index 9 is level 10 with 500, and index 79 is level 80 with 4000.
// The generator adds one to the index, so the first case is reported as Level10, and the differing
// indices keep the case names unique.
INSTANTIATE_TEST_SUITE_P(Levels, BossLevelTest,
                         ::testing::Values(BossLevel{9, 0, 0, 500, "包大哥"}, BossLevel{19, 1, 1, 1000, "风护法"},
                                           BossLevel{29, 0, 2, 1500, "包大哥"}, BossLevel{49, 2, 4, 2500, "姑苏庄主"},
                                           BossLevel{59, 3, 5, 3000, "神秘人"}, BossLevel{69, 3, 5, 3500, "神秘人"},
                                           BossLevel{79, 3, 5, 4000, "神秘人"}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.index + 1); });

TEST(BattleSetup, ClosingTheOpeningLineStartsTheFightWithoutEndingIt) {
  GameRun run({{"first_game", 1}, {"game_gk_index", 9}});
  // The thirty frames after the click give a wrongly triggered end panel time to appear.
  run.run("frames 1\nclick canvas/ui_talk/btn_close\nframes 30");
  EXPECT_FALSE(run.object("canvas/ui_talk").activeSelf());
  EXPECT_EQ(run.engine().timeScale(), 1.f);
  EXPECT_FALSE(run.object("canvas/ui_end").activeSelf());
}

TEST(BattleSetup, NoSkillGivesTheBaseHeroValues) {
  GameRun run({{"first_game", 1}});
  run.frames(1);
  Game& game = *Game::share();
  EXPECT_EQ(game.role_shoot_num, 1);
  // The level_ values are static and outlive a single GameRun, so the setup has to write them for
  // each battle, even when no skill is learned.
  EXPECT_EQ(Game::level_shoot_dis, 5);
  EXPECT_EQ(Game::level_shoot_speed, 0.5f);
  EXPECT_EQ(game.game_role_atk, 10);
  EXPECT_EQ(Game::level_baoji, 0);
  EXPECT_EQ(Game::level_second_kill, 0);
  EXPECT_EQ(Game::level_bomb, 0);
}

TEST(BattleSetup, EverySkillOpenedAndLearnedGivesSevenArrowsAndEveryPower) {
  // Skill 5 has an unlock flag but no level here, and skill 7 has a level of 3 but no unlock flag.
  // Against the base values, attack goes from 10 to 40 and the shooting delay halves from 0.5 to
  // 0.25.
  GameRun run({{"first_game", 1},
               {"role_skill_unlock1", 1}, {"role_skill_unlock2", 1}, {"role_skill_unlock3", 1},
               {"role_skill_unlock4", 1}, {"role_skill_unlock5", 1}, {"role_skill_unlock6", 1},
               {"role_skill_lv1", 1}, {"role_skill_lv2", 1}, {"role_skill_lv3", 1},
               {"role_skill_lv4", 1}, {"role_skill_lv6", 1}, {"role_skill_lv7", 3}});
  run.frames(1);
  Game& game = *Game::share();
  EXPECT_EQ(game.role_shoot_num, 7);
  EXPECT_EQ(Game::level_shoot_dis, 50);
  EXPECT_EQ(Game::level_second_kill, 30);
  EXPECT_EQ(Game::level_baoji, 50);
  EXPECT_EQ(Game::level_bomb, 1);
  EXPECT_EQ(Game::level_shoot_speed, 0.25f);
  EXPECT_EQ(game.game_role_atk, 40);
}

TEST(BattleSetup, SecondLevelNeedsFortyKills) {
  GameRun run({{"first_game", 1}, {"game_gk_index", 1}});
  run.frames(1);
  EXPECT_EQ(run.get<Text>("canvas/txt_gk").text, "2");
  EXPECT_EQ(run.get<Text>("canvas/txt_alive").text, "40 / 40");
  // Five of the forty are already on the field, the same first wave as on level one, so 35 remain.
  EXPECT_EQ(Game::share()->game_enemy_max_num, 35);
}

}  // namespace
}  // namespace wl::test
