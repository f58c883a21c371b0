// The hub's tables, its load of the saved progress and its registration.
#include "hub/main.h"
#include "hub/saved_progress.h"
#include "platform/registry.h"

namespace wl {

// The index into this table is the skill number, 0 to 7, shared by the four tables below and by
// role_skill_lv and role_skill_unlock. Reordering one table alone would mix up skills, and saved
// progress is keyed by the same number.
std::array<std::string, 8> Main::SKILL_NAME{"督脉", "阴肺经", "大肠经", "心包经", "三焦经", "阴心经", "小肠经", "任脉"};
std::array<std::string, 8> Main::SKILL_INFO{
    "督脉是练武的基础，人物血量增加1",
    "特点：剑路雄劲，有石破天惊、风雨大至之势",
    "特点：巧妙灵活，难以捉摸",
    "特点：大开大阖，气势雄迈",
    "特点：以拙滞古朴取胜",
    "特点：轻灵迅速",
    "特点：忽来忽去，变化精微",
    "提高六脉箭整体攻击力"};
// Entries 0 and 7 are placeholders: refrushSkill hides the txt_info2 line for those two skills, so
// their "x" is not displayed.
std::array<std::string, 8> Main::SKILL_LING{
    "x",
    "领悟后：提升整体六脉箭射程",
    "领悟后：六脉箭有几率秒杀敌人",
    "领悟后：提升整体六脉箭暴击能力",
    "领悟后：六脉箭击中敌人后产生爆炸",
    "领悟后：六脉箭具有穿透敌人的能力",
    "领悟后：极大提高六脉箭攻速",
    "x"};
// Caps both buying and loading: atMax compares against it, and the role_skill_lv row uses it as
// each element's upper bound, so a stored 4 for skill 1 loads as 1. Skill 0's 3 also fits the
// hearts: 1 at the start, 3 from levels and up to 5 from hp_free_add make the nine places of the
// row.
std::array<int, 8> Main::SKILL_MAX_LV{3, 1, 1, 1, 1, 1, 1, 99};
// Price in total_gold of opening a skill, not of learning its levels, which cost a flat
// kLearnCost. With 250 gold, opening skill 3 for 200 leaves 50.
std::array<int, 8> Main::OPEN_NEED{0, 100, 100, 200, 200, 300, 300, 500};

// A sound asked for while soundOn() is false is dropped, not kept to start later.
void Main::playSound(AudioSource& source) {
  if (soundOn()) source.play();
}

// Must run before the refrush methods in awake, which draw from the fields filled here. It
// overwrites the static fields of the hub rows, so a change that was not saved is lost when the
// hub is created again.
void Main::loadProgress() {
  loadSavedProgress(LoadedIn::Hub);
  // role_hp has no row in the saved table, so it is refilled from the maximum, and only after that
  // maximum is loaded and clamped: a stored 12 gives 9 for both.
  role_hp = role_max_hp;
}

// Static members are registered by plain address through global; fields and methods of an object
// go in as member pointers through field and op.
void Main::describe(ClassBinder<Main>& c) {
  c.global("SKILL_NAME", &SKILL_NAME)
      .global("SKILL_INFO", &SKILL_INFO)
      .global("SKILL_LING", &SKILL_LING)
      .global("SKILL_MAX_LV", &SKILL_MAX_LV)
      .global("OPEN_NEED", &OPEN_NEED)
      .global("ad_app_id", &ad_app_id)
      .global("ad_banner_id", &ad_banner_id)
      .global("ad_inter_id", &ad_inter_id)
      .global("ad_video_id", &ad_video_id)
      .global("video_net_id", &video_net_id)
      .global("first_info", &first_info)
      .global("first_game", &first_game)
      .global("total_role_exp", &total_role_exp)
      .global("total_gold", &total_gold)
      .global("is_sound", &is_sound)
      .global("hp_free_add", &hp_free_add)
      .global("is_boss_gk", &is_boss_gk)
      .global("role_hp", &role_hp)
      .global("role_max_hp", &role_max_hp)
      .global("role_gong_atk", &role_gong_atk)
      .global("role_gong_range", &role_gong_range)
      .global("role_gong_cd", &role_gong_cd)
      .global("item_is_open", &item_is_open)
      .global("role_skill_lv", &role_skill_lv)
      .global("role_skill_unlock", &role_skill_unlock)
      .global("gk_open", &gk_open)
      .global("game_gk_index", &game_gk_index)
      .global("game_first_lose", &game_first_lose)
      .global("chaping_num", &chaping_num)
      .global("game_get_xiuwei", &game_get_xiuwei)
      .field("btnSkill", &Main::btnSkill)
      .field("btn_open", &Main::btn_open)
      .field("ui_ts", &Main::ui_ts)
      .field("ui_lv_up", &Main::ui_lv_up)
      .field("other_layer", &Main::other_layer)
      .field("info_layer", &Main::info_layer)
      .field("hp_layer", &Main::hp_layer)
      .field("gk_layer", &Main::gk_layer)
      .field("select_skill_index", &Main::select_skill_index)
      .field("video_index", &Main::video_index)
      .field("txt_money", &Main::txt_money)
      .field("as_bg", &Main::as_bg)
      .field("as_open", &Main::as_open)
      .op("refrushGK", &Main::refrushGK)
      .op("btnStart", &Main::btnStart)
      .op("btnTS_close", &Main::btnTS_close)
      .op("refrushSkill", &Main::refrushSkill)
      .op("btnSkill_press", &Main::btnSkill_press)
      .op("btnOpenSkill", &Main::btnOpenSkill)
      .op("refrushHp", &Main::refrushHp)
      .op("addMaxHp", &Main::addMaxHp)
      .op("btnLvUp_close", &Main::btnLvUp_close)
      .op("initAds", &Main::initAds)
      .op("releaseAds", &Main::releaseAds)
      .op("RequestRewardBasedVideo", &Main::RequestRewardBasedVideo)
      .op("ShowRewardBasedVideo", &Main::ShowRewardBasedVideo)
      .op("btnVideo", &Main::btnVideo)
      .op("ShowVideo", &Main::ShowVideo)
      .op("getVideoReward", &Main::getVideoReward)
      .op("HandleRewardBasedVideoLoaded", &Main::HandleRewardBasedVideoLoaded)
      .op("HandleRewardBasedVideoFailedToLoad", &Main::HandleRewardBasedVideoFailedToLoad)
      .op("HandleRewardBasedVideoRewarded", &Main::HandleRewardBasedVideoRewarded)
      .op("HandleRewardBasedVideoClosed", &Main::HandleRewardBasedVideoClosed);
}

}  // namespace wl
