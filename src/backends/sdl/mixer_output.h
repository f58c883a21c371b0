#pragma once
// The audio sources' sound through SDL_mixer: effects on mixing channels, the one looping
// clip as music. Clips load from the media folder on first use and are kept. The mix is made
// in floating point, so sounds that pile up pass full scale without clipping, and a peak
// limiter brings the sum back under the ceiling before it reaches the device.
#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "backends/sdl/effect_repeats.h"
#include "backends/sdl/media_files.h"
#include "backends/sdl/peak_limiter.h"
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
  void hear(Hearing hearing) override;

  /// No sample of the mix leaves above this (-1 dBFS).
  static constexpr float kCeiling = 0.891f;

private:
  MixerOutput(const MediaFiles& media, int rate, int channels);
  const SoundClip* clip(const std::string& file, bool music);
  /// Runs on the mixer's thread with each mixed buffer.
  static void afterMix(void* self, unsigned char* stream, int bytes);

  const MediaFiles& media_;
  int speakers_;                 // channels of a mixed frame
  PeakLimiter limiter_;          // used on the mixer's thread only
  std::atomic<long> mixed_{0};   // frames mixed so far: the clock of the repeats
  EffectRepeats repeats_;
  Hearing hearing_;
  int musicLevel_ = 0;           // the music's own volume, heard while music is on
  std::map<std::string, std::unique_ptr<SoundClip>> clips_;  // null for one that did not load: it is named once
  std::map<const void*, std::pair<int, Mix_Chunk*>> channels_;  // a channel may have moved on to another clip
  const void* musicSource_ = nullptr;
};

}  // namespace wl
