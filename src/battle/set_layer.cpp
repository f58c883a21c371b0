#include "battle/set_layer.h"

#include "battle/game.h"
#include "hub/main.h"
#include "platform/registry.h"

namespace wl {

void SetLayer::describe(ClassBinder<SetLayer>& c) {
  c.field("txt_sound", &SetLayer::txt_sound)
      .field("resume_scale", &SetLayer::resume_scale)
      .op("btnClose", &SetLayer::btnClose)
      .op("btnSound", &SetLayer::btnSound);
}

void SetLayer::awake() {
  resume_scale = timeScale();
  setTimeScale(0);
  showSound();
}

void SetLayer::btnClose() {
  setTimeScale(resume_scale);
  destroy(object());
}

void SetLayer::btnSound() {
  Main::is_sound = Main::is_sound == 1 ? 0 : 1;
  if (Game* game = Game::share()) {
    if (soundOn()) Main::playSound(*game->as_bg);
    else game->as_bg->stop();
  }
  showSound();
}

void SetLayer::showSound() { txt_sound->text = soundOn() ? "音效：开" : "音效：关"; }

}  // namespace wl
