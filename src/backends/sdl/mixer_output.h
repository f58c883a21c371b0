#pragma once
// The audio sources' sound through SDL_mixer: effects on mixing channels, the one looping
// clip as music. Clips load from the media folder on first use and are kept.
#include <map>
#include <memory>
#include <string>

#include "backends/sdl/media_files.h"
#include "backends/sdl/sound_clip.h"
#include "engine/audio_output.h"

namespace wl {

class MixerOutput : public AudioOutput {
public:
  /// Opens the sound device; nullptr (after one log line) when there is none.
  static std::unique_ptr<MixerOutput> open(const MediaFiles& media);
  ~MixerOutput() override;

  void play(const void* source, const std::string& file, bool loop, float volume) override;
  void stop(const void* source) override;

private:
  explicit MixerOutput(const MediaFiles& media) : media_(media) {}
  const SoundClip* clip(const std::string& file, bool music);

  const MediaFiles& media_;
  std::map<std::string, std::unique_ptr<SoundClip>> clips_;  // null for one that did not load: it is named once
  std::map<const void*, std::pair<int, Mix_Chunk*>> channels_;  // a channel may have moved on to another clip
  const void* musicSource_ = nullptr;
};

}  // namespace wl
