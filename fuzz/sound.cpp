// Sounds: any bytes as a sound file are loaded as the window loads them, both ways: decoded
// whole as an effect (through the same decoders the music streams with), and opened as the
// looping music. Without a sound device of its own, SDL's dummy one is opened.
#include <cstdlib>

#include "backends/sdl/mixer_output.h"
#include "scratch.h"

using namespace wl;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quiet();
  static const MediaFiles none("");
  static const auto device = (setenv("SDL_AUDIODRIVER", "dummy", 0), MixerOutput::open(none));
  if (!device) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string why;
  SoundClip::load(bytes, false, why);
  SoundClip::load(bytes, true, why);
  return 0;
}
