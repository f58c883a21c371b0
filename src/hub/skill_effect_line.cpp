/*
 * Builds the two texts that refrushSkill shows for the selected skill, choosing by skill number
 * and then by whether it is unopened, learnable or at its top level. It only reads the player's
 * state and the battle's own numbers, so the preview follows them when they change.
 */
#include "hub/skill_effect_line.h"

#include <sstream>

#include "battle/skill_effects.h"
#include "hub/skill_state.h"

namespace wl {

namespace {

// A stream prints a float briefly, 0.5 as "0.5", where std::to_string would give "0.500000".
std::string seconds(float s) {
  std::ostringstream out;
  out << s << "秒";
  return out.str();
}

std::string percent(int p) { return std::to_string(p) + "%"; }

/// What learning skill `s` (1-6) gives: the quantity, without it and with it.
struct Power {
  const char* what;
  std::string without, with;
};

// Skill 6 falls to the default, so callers must pass only 1 to 6.
Power powerOf(int s) {
  using namespace skill_effect;
  switch (s) {
    case 1: return {"射程", std::to_string(kReach), std::to_string(kReachLearned)};
    case 2: return {"秒杀几率", percent(0), percent(kOutrightKillLearned)};
    case 3: return {"暴击几率", percent(0), percent(kCriticalLearned)};
    case 4: return {"击杀爆炸", "无", "有"};
    case 5: return {"穿透敌人", "无", "有"};
    default: return {"出箭间隔", seconds(kVolleyGap), seconds(kVolleyGapLearned)};
  }
}

std::string change(const std::string& from, const std::string& to) { return from + " → " + to; }

}  // namespace

SkillEffectLine skillEffectLine(int s) {
  using namespace skill_state;
  const bool top = opened(s) && atMax(s);
  if (s == 0) {
    const int hearts = Main::role_max_hp;
    if (top) return {"已满级：血量上限", std::to_string(hearts)};
    // Adds one heart the same way addMaxHp(1) does on purchase: 4 hearts read "4 → 5".
    return {"领悟后：血量上限", change(std::to_string(hearts), std::to_string(addSat(hearts, 1)))};
  }
  if (s == 7) {
    const int level = Main::role_skill_lv[7];
    const std::string now = std::to_string(skill_effect::arrowDamage(level));
    // Opening skill 7 leaves its level alone, so the damage is shown without an arrow.
    if (!opened(s)) return {"打通后可领悟：攻击力", now};
    if (top) return {"已满级：攻击力", now};
    return {"领悟后：攻击力", change(now, std::to_string(skill_effect::arrowDamage(addSat(level, 1))))};
  }
  if (!opened(s)) {
    const int arrows = skill_effect::arrowsPerVolley();
    return {"打通后：每轮箭数", change(std::to_string(arrows), std::to_string(addSat(arrows, 1)))};
  }
  const Power p = powerOf(s);
  // The std::string wrapper is needed because two C strings cannot be joined with +.
  if (top) return {std::string("已满级：") + p.what, p.with};
  return {std::string("领悟后：") + p.what, change(p.without, p.with)};
}

}  // namespace wl
