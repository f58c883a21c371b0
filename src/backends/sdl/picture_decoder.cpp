/*
 * Checks a PNG's signature, header chunk and claimed size by hand, and passes the bytes to
 * SDL_image only when all of them hold. A refusal at any step returns nullptr with its reason in
 * `why`.
 */
#include "backends/sdl/picture_decoder.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstring>

namespace wl {

namespace {

std::uint32_t bigEndian(const std::string& b, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])); };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

}  // namespace

SDL_Surface* decodePicture(const std::string& bytes, std::string& why) {
  // A PNG opens with its 8-byte signature and then the IHDR chunk: length 13, "IHDR", width, height.
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  // The length test stands first because the reads after it rely on it: the height field ends at
  // byte 24 (20 + 4).
  if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 || bigEndian(bytes, 8) != 13 ||
      bytes.compare(12, 4, "IHDR") != 0) {
    why = "not a PNG picture";
    return nullptr;
  }
  const std::uint32_t width = bigEndian(bytes, 16), height = bigEndian(bytes, 20);
  if (width > kLargestPicture || height > kLargestPicture) {
    why = std::to_string(width) + " x " + std::to_string(height) + " pixels, larger than " +
          std::to_string(kLargestPicture) + " x " + std::to_string(kLargestPicture);
    return nullptr;
  }
  // The stream reads `bytes` in place; the 1 has SDL_image close it.
  SDL_Surface* s = IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG");
  if (!s) why = IMG_GetError();
  return s;
}

}  // namespace wl
