// What the painter makes of a hit: a flash fills a picture's own shape and nothing around
// it, and a floating number's drawn text fits the box inside which the draw list keeps it.
#include <SDL.h>
#include <gtest/gtest.h>

#include "backends/sdl/painter.h"
#include "backends/sdl/text_cache.h"
#include "engine/number_layout.h"
#include "shots/arena.h"

namespace wl::test {
namespace {

/// An offscreen canvas drawn by SDL's software renderer.
class Offscreen {
public:
  Offscreen() : media_(WULIN_MEDIA), painter_(renderer_, media_, 1) {}
  ~Offscreen() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SDL_Renderer* renderer() { return renderer_; }
  const MediaFiles& media() const { return media_; }
  void draw(const DrawList& frame) {
    painter_.draw(frame);
    SDL_RenderFlush(renderer_);
  }
  std::uint32_t at(int x, int y) const {
    return static_cast<const std::uint32_t*>(surface_->pixels)[static_cast<std::size_t>(y) * surface_->pitch / 4 + x];
  }

private:
  SDL_Surface* surface_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer_ = SDL_CreateSoftwareRenderer(surface_);
  MediaFiles media_;
  Painter painter_;
};

TEST(PainterFlash, FillsThePicturesShapeInItsColourAndLeavesTheGroundAroundIt) {
  Offscreen canvas;
  DrawItem head;
  head.name = "boss0_head";
  head.transform = {240, 0, 0, -240, 360, 640};  // 240 pixels square, centred
  DrawList plain;
  plain.items = {head};
  canvas.draw(plain);
  const std::uint32_t ground = canvas.at(0, 0);
  std::vector<std::uint32_t> before;
  for (int y = 520; y < 760; y += 4)
    for (int x = 240; x < 480; x += 4) before.push_back(canvas.at(x, y));

  DrawItem flash = head;
  flash.kind = DrawItem::Kind::Silhouette;
  flash.color = {255, 255, 255, 255};
  DrawList flashed;
  flashed.items = {head, flash};
  canvas.draw(flashed);
  int white = 0, untouched = 0, i = 0;
  for (int y = 520; y < 760; y += 4)
    for (int x = 240; x < 480; x += 4, ++i) {
      const std::uint32_t px = canvas.at(x, y);
      if (before[i] == ground) {
        EXPECT_EQ(px, ground) << "around the picture at " << x << ", " << y;
        ++untouched;
      } else if (px == 0xffffffff) {
        ++white;
      }
    }
  EXPECT_GT(white, 500) << "the head is white";
  EXPECT_GT(untouched, 100) << "the picture's transparent corners stay ground";
}

class PainterNumbers : public Arena {};

TEST_F(PainterNumbers, EachStylesTextFitsTheBoxTheDrawListKeepsOnTheScreen) {
  Offscreen canvas;
  TextCache texts(canvas.renderer(), canvas.media());
  // Every style, with the longest values a battle gives and beyond.
  for (int style = 0; style < 4; ++style)
    for (int value : {0, 7, 45, 180, 3000, 99999}) game().addNum(value, {0, -3, 0}, style);
  run.run("seconds 0.2");  // every pop at its full size
  int checked = 0;
  for (const DrawItem& d : buildDrawList(run.engine()).items) {
    if (d.kind != DrawItem::Kind::Text || !run.engine().impact().number(d.object)) continue;
    const CanvasBox box = drawnBox(d);
    const float boxWidth = box.right - box.left, boxHeight = box.bottom - box.top;
    const float scale = std::hypot(d.transform.a, d.transform.b);  // canvas pixels a text pixel
    for (float device : {1.f, 2.f}) {
      const TextCache::Rendered& r = texts.get(d, device);
      ASSERT_NE(r.texture, nullptr) << d.name;
      const float width = r.width * scale / device, height = r.height * scale / device;
      EXPECT_LE(width, boxWidth) << d.name << " in " << d.font << " at " << d.size;
      EXPECT_LE(height, boxHeight) << d.name << " in " << d.font << " at " << d.size;
      // Not so loose that numbers stand needlessly far apart.
      EXPECT_GE(width * 1.3f + 10, boxWidth) << d.name << " in " << d.font << " at " << d.size;
    }
    ++checked;
  }
  EXPECT_EQ(checked, 24);
}

}  // namespace
}  // namespace wl::test
