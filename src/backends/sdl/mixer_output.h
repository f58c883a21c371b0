#pragma once
// The audio sources' sound through SDL_mixer: effects on mixing channels, the one looping
// clip as music. Clips load from the media folder on first use and are kept.
#include <map>
#include <memory>
#include <string>

#include "backends/sdl/media_files.h"
#include "engine/audio_output.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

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
  struct Clip {
    std::string bytes;  // music streams from them while it plays
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
  };
  Clip* clip(const std::string& file, bool music);

  const MediaFiles& media_;
  std::map<std::string, Clip> clips_;  // a clip that did not load stays, empty, so it is named once
  std::map<const void*, std::pair<int, Mix_Chunk*>> channels_;  // a channel may have moved on to another clip
  const void* musicSource_ = nullptr;
};

}  // namespace wl
