#include "backends/sdl/sound_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <cstdint>

namespace wl {

namespace {

std::uint32_t littleEndian(const std::string& b, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])); };
  return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

// What in a WAV header SDL would take at its word: it allocates a chunk's whole length before
// reading it (a file of a few bytes can ask for gigabytes), sizes its resampling buffers from
// the sample rate (one of millions a second overflows them) and keeps the channel count in a
// byte (256 channels become none, and a division by zero). Chunks must fit in the file, and
// the rate and the channels lie within what SDL plays.
std::string wavHeaderProblem(const std::string& b) {
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return "";
  constexpr std::uint32_t kFastestRate = 384000;  // samples a second
  constexpr std::uint32_t kMostChannels = 8;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::uint64_t length = littleEndian(b, at + 4);
    if (at + 8 + length > b.size())
      return "its '" + b.substr(at, 4) + "' chunk claims " + std::to_string(length) + " bytes, more than the " +
             std::to_string(b.size()) + " of the file";
    if (b.compare(at, 4, "fmt ") == 0 && length >= 8) {
      const std::uint32_t channels = littleEndian(b, at + 10) & 0xffff, rate = littleEndian(b, at + 12);
      if (channels == 0 || channels > kMostChannels)
        return "its " + std::to_string(channels) + " channels are not 1 to " + std::to_string(kMostChannels);
      if (rate == 0 || rate > kFastestRate)
        return "its sample rate of " + std::to_string(rate) + " a second is not 1 to " + std::to_string(kFastestRate);
    }
    at += 8 + length + (length & 1);  // chunks are padded to an even length
  }
  return "";
}

}  // namespace

std::unique_ptr<SoundClip> SoundClip::load(std::string bytes, bool music, std::string& why) {
  std::unique_ptr<SoundClip> c(new SoundClip);
  c->bytes_ = std::move(bytes);
  if (c->bytes_.size() > INT_MAX) why = "larger than 2 GB";
  else why = wavHeaderProblem(c->bytes_);
  if (!why.empty()) return nullptr;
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
