#pragma once
// Audio sources: a clip that plays when asked; and the sound of presentation alone.
#include <string>

#include "platform/engine.h"

namespace wl {

/// A sound resource named in data (its clip name).
struct SoundRef {
  std::string name;
};

/// The project's sound switch is on (project.json's `sound_switch`): every sound the game or
/// the engine plays asks this first.
bool soundOn();

class AudioSource : public Component {
public:
  void play();
  void stop();
  bool isPlaying() const { return playing; }

  SoundRef clip;
  bool loop = false;
  float volume = 1;
  bool playing = false;  ///< shown in the dump; a clip without loop stops being "playing" only on stop()
  bool play_on_start = false;  ///< starts with its scene (music no code plays), if sound is on

  void start() override;
};
template <> inline constexpr const char* className<AudioSource> = "AudioSource";

/// Plays an effect by its name in sounds.json, when sound is on, with no audio source: nothing
/// the rules or the dump see changes (an arrow landing). A name not listed plays nothing.
void playEffect(const std::string& clip);

/// What the player chose to hear, on every screen: music and effects, each on or off. It comes
/// beside the game's own sound switch, which decides whether a sound is played at all.
struct Hearing {
  bool music = true;
  bool effects = true;
  bool operator==(const Hearing&) const = default;
};
/// Hands the player's switches to the sound output, now and for every screen after.
void setHearing(Hearing hearing);

}  // namespace wl
