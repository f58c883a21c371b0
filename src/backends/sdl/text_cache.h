#pragma once
// Texts as textures: each distinct text (with its font, size, colours and wrap width) is
// rendered once and kept while it is drawn; one that has not been drawn for a while is let
// go. Two subset fonts from the media folder, "brush" and "sans"; without them the built-in
// pixel font still shows digits and Latin letters.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "backends/sdl/media_files.h"
#include "engine/draw_list.h"

namespace wl {

class TextCache {
public:
  TextCache(SDL_Renderer* renderer, const MediaFiles& media);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  struct Rendered {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  ///< texture pixels
  };
  /// The text of `item` rendered at `scale` device pixels per canvas pixel.
  const Rendered& get(const DrawItem& item, float scale);
  /// Forgets texts not asked for in the last few hundred frames; call once a frame.
  void endFrame();

private:
  struct Font {
    std::string bytes;  // TTF reads from them while the font lives
    std::map<std::pair<int, int>, TTF_Font*> sizes;  // (pixel size, outline) -> font
  };
  struct Entry {
    Rendered r;
    std::uint64_t lastUsed = 0;
  };
  using Fonts = std::map<std::string, Font>;
  /// The font of that name, else the other one.
  Fonts::iterator fontFor(const std::string& name);
  /// Lets a font that proved broken go, with a line, so its texts take the other font.
  void drop(Fonts::iterator font, const std::string& why);
  TTF_Font* font(const std::string& name, int size, int outline);
  SDL_Surface* renderLines(const DrawItem& item, float scale);
  SDL_Surface* renderPixelFont(const DrawItem& item, float scale);

  SDL_Renderer* renderer_;
  Fonts fonts_;
  std::unordered_map<std::string, Entry> entries_;
  std::string key_;  // the last text's key, its room kept from frame to frame
  std::uint64_t frame_ = 0;
};

}  // namespace wl
