/*
 * Freezes the battle while the settings panel is open and passes its music and effects buttons on
 * to PlayerSound, rereading the labels after each switch.
 */
#include "battle/set_layer.h"

#include "hub/player_sound.h"
#include "platform/registry.h"

namespace wl {

void SetLayer::describe(ClassBinder<SetLayer>& c) {
  c.field("txt_music", &SetLayer::txt_music)
      .field("txt_effects", &SetLayer::txt_effects)
      .field("resume_scale", &SetLayer::resume_scale)
      .op("btnClose", &SetLayer::btnClose)
      .op("btnMusic", &SetLayer::btnMusic)
      .op("btnEffects", &SetLayer::btnEffects);
}

void SetLayer::awake() {
  // Read before time is stopped: a panel opened under a dialogue keeps 0, so btnClose leaves the
  // dialogue's pause in place.
  resume_scale = timeScale();
  setTimeScale(0);
  showSwitches();
}

void SetLayer::btnClose() {
  setTimeScale(resume_scale);
  destroy(object());
}

void SetLayer::btnMusic() {
  PlayerSound::switchMusic();
  showSwitches();
}

void SetLayer::btnEffects() {
  PlayerSound::switchEffects();
  showSwitches();
}

void SetLayer::showSwitches() {
  txt_music->text = PlayerSound::musicLabel();
  txt_effects->text = PlayerSound::effectsLabel();
}

}  // namespace wl
