#pragma once
// A sound file's bytes made ready to play through SDL_mixer (which must be open): an effect is
// decoded whole; music is decoded while it plays, from the bytes, which the clip keeps.
#include <memory>
#include <string>

struct Mix_Chunk;
struct SDL_RWops;
typedef struct _Mix_Music Mix_Music;

namespace wl {

class SoundClip {
public:
  /// Nullptr with `why` when the bytes are no sound SDL_mixer can play.
  static std::unique_ptr<SoundClip> load(std::string bytes, bool music, std::string& why);
  ~SoundClip();
  SoundClip(const SoundClip&) = delete;
  SoundClip& operator=(const SoundClip&) = delete;

  Mix_Chunk* chunk() const { return chunk_; }
  Mix_Music* music() const { return music_; }

private:
  SoundClip() = default;
  std::string bytes_;
  // Ours to close: SDL_mixer does not close it on every failure it meets.
  SDL_RWops* source_ = nullptr;
  Mix_Chunk* chunk_ = nullptr;
  Mix_Music* music_ = nullptr;
};

}  // namespace wl
