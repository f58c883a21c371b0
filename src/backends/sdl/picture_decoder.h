#pragma once
// A picture file's bytes made into pixels. Only PNG, the one format the media folder holds, and
// only up to a size: decoding takes width x height x 4 bytes whatever the file's own length, so
// a small file whose header claims 65535 x 65535 would take 16 GB. The size is read from the
// header and checked before anything is decoded.
#include <string>

struct SDL_Surface;

namespace wl {

/// The widest and tallest picture decoded (the largest the game draws is 1200 x 1600).
constexpr int kLargestPicture = 4096;

/// The pixels, to be freed with SDL_FreeSurface; nullptr with `why` when the bytes are not a
/// PNG, claim a size beyond the limit, or do not decode.
SDL_Surface* decodePicture(const std::string& bytes, std::string& why);

}  // namespace wl
