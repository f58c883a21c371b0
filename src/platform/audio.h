#pragma once
// Audio sources: a clip that plays when asked.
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

}  // namespace wl
