#include "backends/sdl/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace wl {

namespace {
constexpr int kChannels = 16;
}

std::unique_ptr<MixerOutput> MixerOutput::open(const MediaFiles& media) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    logError(std::string("no sound device (") + SDL_GetError() + "): the game runs silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<MixerOutput>(new MixerOutput(media));
}

MixerOutput::~MixerOutput() {
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  clips_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
  const SoundClip* c = clip(file, loop);
  if (!c) return;
  const int level = static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
  if (loop) {
    Mix_VolumeMusic(level);
    Mix_PlayMusic(c->music(), -1);
    musicSource_ = source;
    return;
  }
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

}  // namespace wl
