// The skill tree of the hub and its hit-point row.
#include <algorithm>

#include "hub/main.h"
#include "hub/saved_progress.h"
#include "hub/skill_effect_line.h"
#include "hub/skill_state.h"
#include "platform/prefs.h"
#include "platform/saturating.h"

namespace wl {

namespace {

constexpr int kSkills = 8;
constexpr int kHeartSlots = 9;
constexpr int kLearnCost = 500;
constexpr int kFreeHpLimit = 5;
constexpr float kHeartSpacing = 65;  ///< pixels from one heart to the next in the row

using skill_state::atMax;
using skill_state::opened;

bool validSkill(int s) { return s >= 0 && s < kSkills; }
Text& textOf(SceneObject& o) { return o.need<Text>(); }

}  // namespace

void Main::refrushSkill() {
  const int s = select_skill_index;
  if (!validSkill(s)) return;
  for (int i = 0; i < kSkills; ++i) {
    SceneObject& button = *btnSkill[i];
    button.child("img_sel").setActive(false);
    button.child("img_unlock").setActive(role_skill_unlock[i] == 0);
    button.need<Button>().interactable = true;
  }
  btnSkill[s]->child("img_sel").setActive(true);
  btnSkill[s]->need<Button>().interactable = false;

  SceneObject& info = *info_layer;
  textOf(info.child("txt_lv")).text =
      !opened(s) ? "（未打通）" : atMax(s) ? "满级" : std::to_string(role_skill_lv[s] + 1) + "级";
  textOf(info.child("txt_name")).text = SKILL_NAME[s];
  textOf(info.child("txt_info")).text = SKILL_INFO[s];
  SceneObject& info2 = info.child("txt_info2");
  // Skills 0 and 7 add no arrow and have no learned-effect line.
  const bool addsArrow = s != 0 && s != 7;
  info2.setActive(addsArrow);
  if (addsArrow) textOf(info2).text = opened(s) ? SKILL_LING[s] : "打通后：六脉箭束增加1";

  btn_open->setActive(false);
  auto offer = [this](const char* sprite, const std::string& price) {
    btn_open->setActive(true);
    btn_open->need<Image>().sprite = loadSprite(sprite);
    textOf(btn_open->child("txt")).text = price;
  };
  if (s > 0 && !opened(s)) offer("btn_open", std::to_string(OPEN_NEED[s]));
  else if (opened(s) && !atMax(s)) offer("btn_ling", std::to_string(kLearnCost));
  refrushHp();
  // Last: a panel without the numbers' line still sells and shows the hearts.
  const SkillEffectLine effect = skillEffectLine(s);
  SceneObject& numbers = info.child("effect");
  textOf(numbers.child("txt_step")).text = effect.step;
  textOf(numbers.child("txt_value")).text = effect.numbers;
}

void Main::btnSkill_press(int index) {
  if (!validSkill(index)) return;
  select_skill_index = index;
  refrushSkill();
}

void Main::btnOpenSkill() {
  const int s = select_skill_index;
  if (!validSkill(s)) return;
  std::string message;
  if (opened(s)) {
    // The button is hidden at the top level; a direct call must not sell a level past it either.
    if (atMax(s)) return;
    if (total_gold < kLearnCost) {
      makeTS_money(*other_layer, "修为不足");
      return;
    }
    const PreferenceTransaction purchase;
    total_gold -= kLearnCost;
    saveProgress("total_gold");
    role_skill_lv[s] += 1;
    saveProgress("role_skill_lv", s);
    if (s == 0) addMaxHp(1);
    message = SKILL_NAME[s] + " 领悟成功";
  } else {
    if (total_gold < OPEN_NEED[s]) {
      makeTS_money(*other_layer, "修为不足");
      return;
    }
    const PreferenceTransaction purchase;
    total_gold -= OPEN_NEED[s];
    saveProgress("total_gold");
    role_skill_unlock[s] = 1;
    saveProgress("role_skill_unlock", s);
    message = SKILL_NAME[s] + " 打通成功";
  }
  makeTS(*other_layer, message);
  refrushSkill();
  playSound(*as_open);
}

void Main::refrushHp() {
  SceneObject& row = *hp_layer;
  for (int i = 0; i < kHeartSlots; ++i) row.child("img" + std::to_string(i)).setActive(false);
  // The row has nine places: a damaged stored maximum above nine shows nine hearts.
  const int hearts = std::clamp(role_max_hp, 0, kHeartSlots);
  for (int i = 0; i < hearts; ++i) row.child("img" + std::to_string(i)).setActive(true);
  SceneObject& add = row.child("btn_add");
  add.setActive(hp_free_add < kFreeHpLimit);
  add.setLocalPosition({kHeartSpacing * static_cast<float>(std::clamp(role_hp, 0, kHeartSlots)), 0, 0});
}

void Main::addMaxHp(int num) {
  role_max_hp = addSat(role_max_hp, num);
  role_hp = role_max_hp;
  saveProgress("role_max_hp");
  refrushHp();
}

void Main::addXiuWei(int num) {
  total_gold = addSat(total_gold, num);
  saveProgress("total_gold");
}

void Main::btnLvUp_close() {
  setTimeScale(1);
  ui_lv_up->setActive(false);
}

}  // namespace wl
