#pragma once
// Executes a frame's draw list on an SDL renderer, into whatever target and viewport are
// current: the window's canvas texture, the window itself, or an offscreen surface. Pictures
// load by sprite name from the media folder and are kept; a picture that does not load is
// named once in the log and drawn as a labelled placeholder box, so the screen still shows
// what is where.
#include <SDL.h>

#include <map>
#include <set>
#include <string>

#include "backends/sdl/media_files.h"
#include "backends/sdl/text_cache.h"
#include "engine/draw_list.h"

namespace wl {

class Painter {
public:
  /// `scale`: device pixels per canvas pixel (2 picks the @2x pictures).
  Painter(SDL_Renderer* renderer, const MediaFiles& media, float scale);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  /// Fills the viewport with the ground colour and draws every item in order.
  void draw(const DrawList& frame);
  float scale() const { return scale_; }

private:
  /// The sprite's picture decoded from its file at the resolution the scale wants, or nullptr
  /// after a line in the log; `named` says which file, for the log.
  SDL_Surface* picture(const std::string& sprite, std::string& named);
  SDL_Texture* texture(const std::string& sprite);
  /// The sprite's shape in white, for flashes; nullptr when the sprite does not load.
  SDL_Texture* silhouette(const std::string& sprite);
  void sprite(SDL_Texture* t, const DrawItem& d, const Affine& m);
  void box(const Affine& m, Rgba fill);
  void outline(const Affine& m, Rgba color);
  void placeholder(const std::string& label, const Affine& m);
  void text(const DrawItem& d, const Affine& m);

  SDL_Renderer* renderer_;
  const MediaFiles& media_;
  float scale_;
  Affine device_;  // canvas pixels to device pixels
  SDL_Rect view_{};  // the frame's viewport, which pictures are clipped to
  TextCache texts_;
  std::map<std::string, SDL_Texture*> textures_;  // nullptr: the picture is missing
  std::set<SDL_Texture*> opaque_;                 // pictures without any transparent pixel
  std::map<std::string, SDL_Texture*> silhouettes_;  // made on a picture's first flash
};

}  // namespace wl
