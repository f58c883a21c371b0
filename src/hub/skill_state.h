#pragma once
// How the hub reads a skill's saved state.
#include "hub/main.h"

namespace wl::skill_state {

// Any non-zero stored flag counts as opened, so a damaged value cannot leave a skill in between.
inline bool opened(int s) { return Main::role_skill_unlock[s] != 0; }
// A stored level above the table's maximum is treated as the maximum.
inline bool atMax(int s) { return Main::role_skill_lv[s] >= Main::SKILL_MAX_LV[s]; }

}  // namespace wl::skill_state
