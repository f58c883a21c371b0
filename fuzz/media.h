#pragma once
// What the media fuzz targets share: a media folder holding the one file a target fuzzes, and a
// software renderer drawing into a surface of its own, as the window draws into its canvas,
// without a display.
#include <SDL.h>

#include "backends/sdl/media_files.h"
#include "scratch.h"

namespace wl::fuzz {

/// The media folder (in memory) with the fuzzed bytes as its file `relative`, and quiet logs.
inline const MediaFiles& mediaWith(const std::string& relative, const std::uint8_t* data, std::size_t size) {
  quiet();
  static const ScratchFolder folder;
  static const MediaFiles files(folder.path());
  folder.put(relative, data, size);
  return files;
}

inline SDL_Renderer* softwareCanvas() {
  static SDL_Renderer* renderer =
      SDL_CreateSoftwareRenderer(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888));
  return renderer;
}

}  // namespace wl::fuzz
