#include "backends/sdl/sound_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>

namespace wl {

std::unique_ptr<SoundClip> SoundClip::load(std::string bytes, bool music, std::string& why) {
  std::unique_ptr<SoundClip> c(new SoundClip);
  c->bytes_ = std::move(bytes);
  if (c->bytes_.size() > INT_MAX) {
    why = "larger than 2 GB";
    return nullptr;
  }
  c->source_ = SDL_RWFromConstMem(c->bytes_.data(), static_cast<int>(c->bytes_.size()));
  if (music) c->music_ = Mix_LoadMUS_RW(c->source_, 0);
  else c->chunk_ = Mix_LoadWAV_RW(c->source_, 0);
  if (!c->chunk_ && !c->music_) {
    why = Mix_GetError();
    return nullptr;
  }
  return c;
}

SoundClip::~SoundClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
  if (music_) Mix_FreeMusic(music_);
  if (source_) SDL_RWclose(source_);
}

}  // namespace wl
