/*
 * Flips the two sound switches, saving each change before handing both to the sound output.
 */
#include "hub/player_sound.h"

#include "hub/saved_progress.h"
#include "platform/audio.h"

namespace wl {

// Only 1 counts as heard; another value is silent, and the next switch turns it to 1.
void PlayerSound::apply() { setHearing({.music = music_on == 1, .effects = effects_on == 1}); }

void PlayerSound::switchMusic() {
  music_on = music_on == 1 ? 0 : 1;
  saveProgress("music_on");
  apply();
}

void PlayerSound::switchEffects() {
  effects_on = effects_on == 1 ? 0 : 1;
  saveProgress("effects_on");
  apply();
}

const char* PlayerSound::musicLabel() { return music_on == 1 ? "音乐：开" : "音乐：关"; }
const char* PlayerSound::effectsLabel() { return effects_on == 1 ? "音效：开" : "音效：关"; }

}  // namespace wl
