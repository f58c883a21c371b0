#pragma once
// The hub's line under the skill panel: what the selected skill's next purchase changes in
// battle, in numbers ("领悟后：射程" over "5 → 50"), or what it gives at its top level.
#include <string>

namespace wl {

struct SkillEffectLine {
  std::string step;     ///< what the purchase is and what it changes: "领悟后：射程"
  std::string numbers;  ///< now and after it, or the value at the top level: "5 → 50"
};

/// For skill `s` (0-7) as the player's saved state has it.
SkillEffectLine skillEffectLine(int s);

}  // namespace wl
