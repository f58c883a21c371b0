/*
 * Plays clips through SDL_mixer and limits the finished mix. play takes a clip from the cache and
 * starts it as the looping music or, if the repeats admit it, on a free channel noted under its
 * source, where stop looks it up. The post-mix callback runs on the mixer's thread, limits each
 * buffer in place and advances mixed_, which play hands to the repeats as the current time.
 */
#include "backends/sdl/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace wl {

namespace {
constexpr int kChannels = 16;
constexpr int kFadeOutMs = 60;  // effects switched off fade instead of stopping with a click
}  // namespace

std::unique_ptr<MixerOutput> MixerOutput::open(const MediaFiles& media) {
  // Floating-point samples: SDL_mixer sums them without clipping at full scale.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
    logError(std::string("no sound device (") + SDL_GetError() + "): the game runs silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  std::unique_ptr<MixerOutput> out(new MixerOutput(media, rate, channels));
  // Hooked up last, because the callback needs the finished object; its address does not change
  // when the unique_ptr is returned.
  Mix_SetPostMix(&MixerOutput::afterMix, out.get());
  return out;
}

MixerOutput::MixerOutput(const MediaFiles& media, int rate, int channels)
    : media_(media), speakers_(channels), limiter_(rate, channels, kCeiling), repeats_(rate) {}

MixerOutput::~MixerOutput() {
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  // Unhooked before the members go, since the callback reaches limiter_ and mixed_ through a raw
  // pointer.
  Mix_SetPostMix(nullptr, nullptr);
  // Freed after playback has halted and while the mixer is still open, so no channel plays a freed
  // chunk.
  clips_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerOutput::afterMix(void* self, unsigned char* stream, int bytes) {
  auto& out = *static_cast<MixerOutput*>(self);
  // A stereo buffer of 8192 bytes holds 8192 / 4 / 2 = 1024 frames.
  const int frames = bytes / static_cast<int>(sizeof(float)) / out.speakers_;
  out.limiter_.process(reinterpret_cast<float*>(stream), frames);
  out.mixed_ += frames;
}

const SoundClip* MixerOutput::clip(const std::string& file, bool music) {
  const std::string key = (music ? "music:" : "effect:") + file;
  if (auto it = clips_.find(key); it != clips_.end()) return it->second.get();
  std::unique_ptr<SoundClip>& c = clips_[key];
  FileProblem problem;
  auto bytes = media_.read(file, problem);
  std::string why;
  if (!bytes) why = MediaFiles::said(problem);
  else if (!(c = SoundClip::load(std::move(*bytes), music, why))) why = "does not load (" + why + ")";
  if (!c) logError("sound " + (media_.root() / file).string() + " " + why + "; it stays silent");
  return c.get();
}

void MixerOutput::play(const void* source, const std::string& file, bool loop, float volume) {
  if (!loop && !hearing_.effects) return;
  const SoundClip* c = clip(file, loop);
  if (!c) return;
  const int level = static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
  if (loop) {
    musicLevel_ = level;
    // Music that is switched off still starts, at volume 0, so hear can bring it up later without
    // a restart.
    Mix_VolumeMusic(hearing_.music ? level : 0);
    Mix_PlayMusic(c->music(), -1);
    musicSource_ = source;
    return;
  }
  const long frames = static_cast<long>(c->chunk()->alen / sizeof(float)) / speakers_;
  if (!repeats_.admit(c->chunk(), mixed_, frames)) return;
  const int channel = Mix_PlayChannel(-1, c->chunk(), 0);
  if (channel < 0) return;  // every channel busy: this one is not heard
  Mix_Volume(channel, level);
  channels_[source] = {channel, c->chunk()};
}

void MixerOutput::stop(const void* source) {
  if (source == musicSource_) {
    Mix_HaltMusic();
    musicSource_ = nullptr;
  }
  if (auto it = channels_.find(source); it != channels_.end()) {
    const auto [channel, chunk] = it->second;
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) Mix_HaltChannel(channel);
    channels_.erase(it);
  }
}

void MixerOutput::hear(Hearing hearing) {
  // Fades only on the change from on to off; effects asked for after that are turned away at the
  // top of play.
  if (hearing_.effects && !hearing.effects) Mix_FadeOutChannel(-1, kFadeOutMs);
  hearing_ = hearing;
  Mix_VolumeMusic(hearing_.music ? musicLevel_ : 0);
}

}  // namespace wl
