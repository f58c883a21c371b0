// The skill tree of the hub and its hit-point row.
#include "hub/main.h"

namespace wl {

void Main::refrushSkill() {}
void Main::btnSkill_press(int) {}
void Main::btnOpenSkill() {}
void Main::refrushHp() {}
void Main::addMaxHp(int) {}
void Main::addXiuWei(int) {}
void Main::btnLvUp_close() {}

}  // namespace wl
