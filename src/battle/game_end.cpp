// The end of a battle: the end panel, its payout, the pickup unlock and the second life.
#include <algorithm>
#include <array>

#include "battle/game.h"
#include "hub/main.h"
#include "hub/saved_progress.h"
#include "platform/prefs.h"
#include "platform/saturating.h"

namespace wl {

namespace {
// The level whose victory unlocks each pickup kind (levels 3, 6, ..., 21).
constexpr std::array<int, 7> kItemUnlockLevel{3, 6, 9, 12, 15, 18, 21};

Text& textOf(SceneObject& o) { return o.need<Text>(); }

/// Whole seconds as minutes and seconds: "1:05".
std::string minutesAndSeconds(float seconds) {
  const int whole = static_cast<int>(std::clamp(seconds, 0.f, 359999.f));
  const int s = whole % 60;
  return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

/// Fills the end panel of level index `g`: the level badges, the points, the outcome, the
/// pickup `next_item` still to unlock (none past 6), the second-life control, and the
/// battle's kills and time.
void showEndPanel(SceneObject& panel, int g, bool t_win, int points, int next_item, int kills, float seconds) {
  SceneObject& previous = panel.child("img_gk0");
  SceneObject& link = panel.child("img_a0");
  previous.setActive(false);
  link.setActive(false);
  if (g >= 1) {
    previous.setActive(true);
    link.setActive(true);
    textOf(previous.child("txt")).text = std::to_string(g);
  }
  textOf(panel.child("img_gk1").child("txt")).text = std::to_string(addSat(g, 1));
  textOf(panel.child("img_gk2").child("txt")).text = std::to_string(addSat(g, 2));
  textOf(panel.child("txt_end")).text = "获得修为：" + std::to_string(points);
  panel.child("img_end").need<Image>().sprite = loadSprite(t_win ? "ui_end10" : "ui_end11");
  SceneObject& item = panel.child("img_item");
  item.setActive(false);
  if (next_item <= 6) {
    item.setActive(true);
    textOf(item.child("txt_name")).text = Game::ITEM_NAME[next_item];
    textOf(item.child("txt_info")).text = Game::ITEM_INFO[next_item];
    textOf(item.child("txt_ts")).text = "第" + std::to_string(kItemUnlockLevel[next_item]) + "关解锁";
    item.child("img").need<Image>().sprite = loadSprite("item" + std::to_string(next_item));
  }
  // A second life after a victory would pay the victory twice: offer it only after a defeat.
  panel.child("btn_relive").setActive(!t_win);
  textOf(panel.child("txt_kill")).text = "击杀 " + std::to_string(kills);
  textOf(panel.child("txt_time")).text = "用时 " + minutesAndSeconds(seconds);
}
}  // namespace

void Game::dealEnd(bool t_win) {
  const int g = Main::game_gk_index;
  is_win = t_win;
  setTimeScale(0);
  ui_end->setActive(true);
  Main::playSound(t_win ? *as_win : *as_lose);
  // Pay, save and advertise before the panel's parts are looked up: a part missing from the
  // panel must not cost the player the points, the pickup or the ad.
  if (t_win) Main::game_get_xiuwei = mulSat(Main::game_get_xiuwei, 2);
  temp_get_exp = Main::game_get_xiuwei;
  // Pickups unlock in index order, so this is the next one to come or the one unlocked now.
  const int next_item = static_cast<int>(std::count(Main::item_is_open.begin(), Main::item_is_open.end(), 1));
  if (t_win && g % 3 == 2 && g <= 20 && Main::item_is_open[g / 3] == 0) {
    Main::item_is_open[g / 3] = 1;
    saveProgress("item_is_open", g / 3);
  }
  showInser();
  showEndPanel(*ui_end, g, t_win, temp_get_exp, next_item, game_kill_num, battle_time);
}

void Game::btnEnd(int index) {
  if (index == 1) {
    {
      const PreferenceTransaction leaving;
      Main::total_gold = addSat(Main::total_gold, temp_get_exp);
      saveProgress("total_gold");
      if (is_win) {
        Main::game_gk_index = addSat(Main::game_gk_index, 1);
        saveProgress("game_gk_index");
      }
    }
    releaseAds();
    setTimeScale(1);
    loadScene("Main");
  } else if (index == 0) {
    video_index = kVideoPoints;
    ShowRewardBasedVideo();
  }
}

void Game::getVideoXiuWei() {
  ui_end->child("btn_video").setActive(false);
  temp_get_exp = mulSat(10, Main::game_get_xiuwei);
  textOf(ui_end->child("txt_end")).text = "获得修为：" + std::to_string(temp_get_exp);
}

void Game::btnRelive_video(int) {
  video_success1 = false;
  video_index = kVideoSecondLife;
  ShowRewardBasedVideo();
}

void Game::gameRelive() {
  setTimeScale(1);
  ui_end->setActive(false);
  Main::role_hp = Main::role_max_hp;
  initRole();
  refrushHp();
}

void Game::videoRelive() {
  setTimeScale(1);
  joysk->enabled = true;
  joysk->object().setActive(true);
  roleAddHp(Main::role_max_hp);
  sp_role->setActive(true);
}

void Game::btnHelpOpen_video(int index) {
  if (index != 0) return;
  video_index = kVideoNothing;
  ShowRewardBasedVideo();
}

void Game::btnShop_buy(int) { ShowRewardBasedVideo(); }

void Game::btnMain(int index) {
  if (index != 2) return;
  SceneObject& panel = instantiate(loadTemplate("Pre/set_layer"), {0, 0, 0}, 0);
  panel.setParent(other_layer.ptr(), false);
}

}  // namespace wl
