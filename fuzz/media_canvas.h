#pragma once
// What the media fuzz targets share: a software renderer drawing into a surface of its own, as
// the window draws into its canvas, without a display.
#include <SDL.h>

namespace wl::fuzz {

inline SDL_Renderer* softwareCanvas() {
  static SDL_Renderer* renderer =
      SDL_CreateSoftwareRenderer(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888));
  return renderer;
}

}  // namespace wl::fuzz
