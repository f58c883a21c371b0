// The hub screen: creation, the balance display, level badges, start control and notices.
#include "hub/main.h"

namespace wl {

void Main::awake() { instance = this; }
void Main::fixedUpdate() {}
void Main::refrushGK() {}
void Main::btnStart() {}
void Main::btnTS_close() {}
void Main::makeTS(SceneObject&, const std::string&) {}
void Main::makeTS_money(SceneObject&, const std::string&) {}

}  // namespace wl
