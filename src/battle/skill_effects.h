#pragma once
// What the skills give the hero in battle, in numbers: the battle's set-up takes its values
// from here, and the hub shows the player the same numbers before a purchase.
#include "hub/main.h"
#include "platform/saturating.h"

namespace wl::skill_effect {

constexpr int kReach = 5, kReachLearned = 50;                  ///< world units of auto-aim reach; skill 1
constexpr int kOutrightKillLearned = 30;                       ///< percent chance per hit; skill 2
constexpr int kCriticalLearned = 50;                           ///< percent chance of double damage; skill 3
constexpr float kVolleyGap = 0.5f, kVolleyGapLearned = 0.25f;  ///< seconds between volleys; skill 6

/// Arrows per volley: one, and one more for each of skills 1 to 6 opened.
inline int arrowsPerVolley() {
  int n = 1;
  for (int i = 1; i <= 6; ++i)
    if (Main::role_skill_unlock[i] == 1) ++n;
  return n;
}

/// Damage of one arrow with skill 7 learned to `level`.
inline int arrowDamage(int level) { return addSat(mulSat(10, level), 10); }

}  // namespace wl::skill_effect
