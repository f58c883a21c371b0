// Battle set-up: creation, start, the per-battle hero values and the level.
#include <algorithm>

#include "battle/game.h"
#include "battle/skill_effects.h"
#include "enemies/enemy.h"
#include "hero/role.h"
#include "hub/main.h"
#include "hub/saved_progress.h"
#include "platform/tween.h"
#include "platform/saturating.h"

namespace wl {

std::array<std::string, 7> Game::ITEM_NAME{"北冥功法", "凌波微步", "激发潜能", "小无相功", "火焰刀", "十字对冲", "运功疗伤"};
std::array<std::string, 7> Game::ITEM_INFO{
    "爆炸范围内的敌人死亡，并给主角回1格血量。",
    "灵巧的步伐，使人物不受伤害。",
    "暴怒状态秒杀敌人，BOSS无效。",
    "旋转弹幕",
    "以人物为中心旋转的火焰刀，持续5秒。",
    "十字弹幕",
    "回复1格血量"};
std::array<std::string, 6> Game::TALK_INFO_start{
    "无耻淫贼！敢硬闯我家山庄！拿命来！",
    "包大哥，你先去休息！我来会会这个淫贼！",
    "我虽身受重伤，也要跟你拼个你死我活！",
    "我要为包大哥报仇！出招吧！",
    "你能闯到我这里，也算有斤两！",
    "哈哈哈，没想到你真做到了，你也没有利用价值了，接招吧。"};
std::array<std::string, 6> Game::TALK_INFO_end{
    "一时大意，被你偷袭了而已。",
    "不好！真气乱行，我需要调息一下。",
    "我包某人，尽力了……",
    "主人，我风某人不能追随你了！",
    "我居然会败在这个无名小卒手里！",
    "待我调息一下。"};
// The guard 包 and his sworn brother 风 name each other; 风 serves the master of the 姑苏山庄;
// the last is the stranger of the cave, who never gives a name.
std::array<std::string, 4> Game::BOSS_NAME{"包大哥", "风护法", "姑苏庄主", "神秘人"};

namespace {
// Boss kind by dialogue index (level / 10 - 1); every level from 60 on uses the last.
constexpr std::array<int, 6> kBossByTalk{0, 1, 0, 1, 2, 3};
}  // namespace

// Puts the battle in a known state before start() builds the level: static fields outlive a
// battle, so the enemy count and the clear state of the last one are wiped here.
void Game::awake() {
  instance = this;
  setTargetFrameRate(60);
  setTimeScale(1);
  initAds();
  ads::videoService().initialize(Main::video_net_id);
  tween::init();
  Main::is_sound = 1;
  level_baoji = 0;
  level_second_kill = 0;
  temp_add_enemy = 5;
  // Skill 7 sets the arrow damage, and initRole leaves it alone: level 0 gives 10, level 3 gives
  // 40.
  game_role_atk = skill_effect::arrowDamage(Main::role_skill_lv[7]);
  sp_role->setActive(false);
  ui_layer->setActive(false);
  ui_talk->setActive(false);
  is_win = false;
  role_wudi_state = role_baonu_state = role_dao_state = false;
  role_wudi_time = role_baonu_time = role_dao_time = 0;
  setTimeScale(1);
  joysk->speed_x = 4;
  joysk->speed_y = 4;
  img_be_hit->setActive(false);
  ui_hud->setActive(false);
  ui_teach->setActive(false);
  ui_boss_hp->setActive(false);
  ui_end->setActive(false);
  game_enemy_num = 0;
  Main::game_get_xiuwei = 0;
  boss_index = 0;
  in_clear_state = 0;
  initRole();
  Main::playSound(*as_bg);
  kill_item_num = 0;
}

void Game::start() {
  joysk->enabled = true;
  joysk->object().setActive(true);
  Main::role_hp = Main::role_max_hp;
  boss_index = 0;
  // The teaching panel shows once: first_game is saved as 1 right away, and time stands still
  // until btnTeach_close.
  if (Main::first_game == 0) {
    setTimeScale(0);
    ui_teach->setActive(true);
    Main::first_game = 1;
    saveProgress("first_game");
  } else {
    setTimeScale(1);
    ui_teach->setActive(false);
  }
  // Comes after the time scale is chosen, because on a boss level it opens a dialogue that stops
  // time; setting the scale to 1 afterwards would let the fight run under the dialogue.
  initGameLevel();
  refrushHp();
  sp_role->setActive(true);
  ui_layer->setActive(true);
}

// Also called by gameRelive, so it first puts the skill values back to their unlearned defaults
// and then raises those learned; nothing adds up when it runs twice.
void Game::initRole() {
  using namespace skill_effect;
  level_shoot_speed = kVolleyGap;
  level_bomb = 0;
  level_shoot_dis = kReach;
  level_baoji = 0;
  level_second_kill = 0;
  role_can_shoot = true;
  role_shoot_num = arrowsPerVolley();
  logDebug("role_shoot_num = " + std::to_string(role_shoot_num));
  auto learned = [](int skill) { return Main::role_skill_lv[skill] >= 1; };
  if (learned(1)) level_shoot_dis = kReachLearned;
  if (learned(2)) level_second_kill = kOutrightKillLearned;
  if (learned(3)) level_baoji = kCriticalLearned;
  if (learned(4)) level_bomb = 1;
  if (learned(6)) level_shoot_speed = kVolleyGapLearned;
  sp_role->setPosition({0, -1.8f, -1});
  Role& role = sp_role->need<Role>();
  role.initRole();
  role.turnLeft(true);
}

// Every tenth level is a boss fight with one kill to make; the others need 10 more kills per
// level. Index 0 needs 30: five enemies appear now and 25 stay in reserve for fixedUpdate to add.
void Game::initGameLevel() {
  const int g = Main::game_gk_index;
  const int level = addSat(g, 1);
  txt_gk->text = std::to_string(level);
  ui_boss_hp->setActive(false);
  if (level < 10 || level % 10 != 0) {
    Main::is_boss_gk = false;
    game_need_kill = addSat(mulSat(10, g), 30);
    game_kill_num = 0;
    const int n = std::min(temp_add_enemy, game_need_kill);
    game_enemy_max_num = game_need_kill - n;
    for (int i = 0; i < n; ++i) gameAddEnemy();
  } else {
    Main::is_boss_gk = true;
    game_need_kill = 1;
    const int talk = level / 10 - 1;
    // Level 40 gives talk 3 and boss kind 1; level 80 gives talk 7, held to 5 for the table, so
    // kind 3. It is set before addBoss and dealTalk_start, which pick the template and the
    // portrait by it.
    boss_index = kBossByTalk[std::min(talk, 5)];
    addBoss();
    ui_boss_hp->setActive(true);
    ui_boss_hp->child("img_boss_hp").need<Image>().fill = 1;
    dealTalk_start(talk);
  }
  txt_alive->text = std::to_string(subSat(game_need_kill, game_kill_num)) + " / " + std::to_string(game_need_kill);
  // Last: a bar without its name must not hold up the level.
  if (Main::is_boss_gk) ui_boss_hp->child("txt_name").need<Text>().text = BOSS_NAME[boss_index];
}

void Game::btnTeach_close() {
  setTimeScale(1);
  ui_teach->setActive(false);
}

}  // namespace wl
