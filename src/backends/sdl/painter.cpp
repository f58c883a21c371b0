#include "backends/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "backends/sdl/picture_decoder.h"
#include "platform/engine.h"

namespace wl {

namespace {

constexpr Rgba kGround{30, 34, 40, 255};

SDL_FPoint at(const Affine& m, float x, float y) {
  const Vec2 p = m.apply({x, y});
  return {p.x, p.y};
}

/// Every pixel fully opaque.
bool opaque(SDL_Surface* s) {
  if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format)) return true;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return false;
  bool all = true;
  for (int y = 0; y < argb->h && all; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w && all; ++x) all = (row[x] >> 24) == 255;
  }
  SDL_FreeSurface(argb);
  return all;
}

/// Narrows an unturned copy to the part of it inside `view`, in whole source pixels; false
/// when none of it is. SDL's software renderer scales the whole of a picture that reaches past
/// the target before it clips it, and the battle's backdrop is several screens of picture.
bool clipToView(SDL_Rect& src, SDL_FRect& dst, const SDL_Rect& view) {
  auto axis = [](int& from, int& size, float& at, float& length, float lo, float hi) {
    const float perPixel = length / static_cast<float>(size);
    const float first = std::max(at, lo), last = std::min(at + length, hi);
    if (last <= first) return false;
    const int skip = std::clamp(static_cast<int>(std::floor((first - at) / perPixel)), 0, size);
    const int keep = std::clamp(static_cast<int>(std::ceil((last - at) / perPixel)), skip, size) - skip;
    if (keep == 0) return false;
    from += skip;
    size = keep;
    at += static_cast<float>(skip) * perPixel;
    length = static_cast<float>(keep) * perPixel;
    return true;
  };
  if (src.w <= 0 || src.h <= 0) return false;
  return axis(src.x, src.w, dst.x, dst.w, static_cast<float>(view.x), static_cast<float>(view.x + view.w)) &&
         axis(src.y, src.h, dst.y, dst.h, static_cast<float>(view.y), static_cast<float>(view.y + view.h));
}

/// The picture's shape in white, each pixel keeping its alpha: tinted, it flashes the picture.
SDL_Surface* silhouetteOf(SDL_Surface* picture) {
  SDL_Surface* s = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return nullptr;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) row[x] |= 0x00ffffff;
  }
  return s;
}

/// A colour per name, so that neighbouring placeholders can be told apart.
Rgba tintOf(const std::string& name) {
  const std::size_t h = std::hash<std::string>{}(name);
  return {static_cast<std::uint8_t>(80 + h % 150), static_cast<std::uint8_t>(80 + (h >> 8) % 150),
          static_cast<std::uint8_t>(80 + (h >> 16) % 150), 255};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, const MediaFiles& media, float scale)
    : renderer_(renderer), media_(media), scale_(scale), device_(Affine::scale(scale, scale)), texts_(renderer, media) {}

Painter::~Painter() {
  for (auto* pictures : {&textures_, &silhouettes_})
    for (auto& [name, t] : *pictures)
      if (t) SDL_DestroyTexture(t);
}

SDL_Surface* Painter::picture(const std::string& name, std::string& named) {
  const std::string one = "sprites/" + name + ".png", two = "sprites/" + name + "@2x.png";
  const bool sharp = scale_ > 1.25f;
  FileProblem problem;
  std::string file = sharp ? two : one;
  auto bytes = media_.read(file, problem);
  if (!bytes && problem.absent) bytes = media_.read(file = sharp ? one : two, problem);
  if (!bytes && problem.absent) file = one;
  named = "picture " + (media_.root() / file).string();
  if (!bytes) {
    logError(named + " " + MediaFiles::said(problem) + "; drawn as a placeholder");
    return nullptr;
  }
  std::string why;
  SDL_Surface* s = decodePicture(*bytes, why);
  if (!s) logError(named + " does not load (" + why + "); drawn as a placeholder");
  return s;
}

SDL_Texture* Painter::texture(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  SDL_Texture* t = nullptr;
  std::string named;
  if (SDL_Surface* s = picture(name, named)) {
    t = SDL_CreateTextureFromSurface(renderer_, s);
    if (t && opaque(s)) opaque_.insert(t);
    SDL_FreeSurface(s);
    if (!t) logError(named + " does not load (" + SDL_GetError() + "); drawn as a placeholder");
  }
  return textures_[name] = t;
}

SDL_Texture* Painter::silhouette(const std::string& name) {
  if (auto it = silhouettes_.find(name); it != silhouettes_.end()) return it->second;
  SDL_Texture* t = nullptr;
  std::string named;
  // Only a picture that loads has a shape; the one that does not was named when first drawn.
  if (texture(name))
    if (SDL_Surface* s = picture(name, named)) {
      if (SDL_Surface* white = silhouetteOf(s)) {
        t = SDL_CreateTextureFromSurface(renderer_, white);
        SDL_FreeSurface(white);
      }
      SDL_FreeSurface(s);
    }
  return silhouettes_[name] = t;
}

void Painter::sprite(SDL_Texture* t, const DrawItem& d, const Affine& canvas) {
  const Affine m = device_ * canvas;
  int tw = 0, th = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
  SDL_SetTextureColorMod(t, d.color.r, d.color.g, d.color.b);
  SDL_SetTextureAlphaMod(t, d.color.a);
  // Blending an opaque picture changes nothing but costs the most on a software renderer,
  // where the battle's ground is most of the frame.
  SDL_SetTextureBlendMode(t, d.color.a == 255 && opaque_.count(t) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const float w = std::hypot(m.a, m.b), h = std::hypot(m.c, m.d);
  if (w < 0.01f || h < 0.01f) return;
  if (std::fabs(m.a * m.c + m.b * m.d) > 1e-3f * w * h) {
    // Sheared by a rig's bones: only triangles can show it.
    const SDL_Color c{255, 255, 255, 255};
    const SDL_Vertex v[4] = {{at(m, -0.5f, 0.5f), c, {d.u0, d.v0}}, {at(m, 0.5f, 0.5f), c, {d.u1, d.v0}},
                             {at(m, 0.5f, -0.5f), c, {d.u1, d.v1}}, {at(m, -0.5f, -0.5f), c, {d.u0, d.v1}}};
    const int index[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t, v, 4, index, 6);
    return;
  }
  // The unit square's y points up and the screen's down: a mirrored picture shows as a
  // positive determinant.
  const bool mirrored = m.determinant() > 0;
  const float degrees = std::atan2(mirrored ? -m.b : m.b, mirrored ? -m.a : m.a) * 180 / std::numbers::pi_v<float>;
  const SDL_Rect src{static_cast<int>(std::lround(d.u0 * tw)), static_cast<int>(std::lround(d.v0 * th)),
                     static_cast<int>(std::lround((d.u1 - d.u0) * tw)), static_cast<int>(std::lround((d.v1 - d.v0) * th))};
  SDL_FRect dst{m.tx - w / 2, m.ty - h / 2, w, h};
  if (std::fabs(degrees) < 0.01f && !mirrored) {
    SDL_Rect part = src;
    if (clipToView(part, dst, view_)) SDL_RenderCopyF(renderer_, t, &part, &dst);
  } else {
    SDL_RenderCopyExF(renderer_, t, &src, &dst, degrees, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  }
}

void Painter::box(const Affine& canvas, Rgba fill) {
  const Affine m = device_ * canvas;
  const SDL_Color c{fill.r, fill.g, fill.b, fill.a};
  const SDL_Vertex v[4] = {{at(m, -0.5f, 0.5f), c, {0, 0}}, {at(m, 0.5f, 0.5f), c, {0, 0}},
                           {at(m, 0.5f, -0.5f), c, {0, 0}}, {at(m, -0.5f, -0.5f), c, {0, 0}}};
  const int index[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, v, 4, index, 6);
}

void Painter::outline(const Affine& canvas, Rgba color) {
  const Affine m = device_ * canvas;
  const SDL_FPoint p[5] = {at(m, -0.5f, 0.5f), at(m, 0.5f, 0.5f), at(m, 0.5f, -0.5f), at(m, -0.5f, -0.5f),
                           at(m, -0.5f, 0.5f)};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderDrawLinesF(renderer_, p, 5);
}

void Painter::placeholder(const std::string& label, const Affine& canvas) {
  const Rgba tint = tintOf(label);
  box(canvas, {tint.r, tint.g, tint.b, 90});
  outline(canvas, {tint.r, tint.g, tint.b, 230});
  DrawItem t;
  t.kind = DrawItem::Kind::Text;
  t.name = label;
  t.size = 16;
  t.font = "sans";
  t.outline = {0, 0, 0, 255};
  t.outline_width = 2;
  const TextCache::Rendered& r = texts_.get(t, scale_);
  if (!r.texture) return;
  // The label sits upright and unstretched in the box's top left corner, where it leaves the
  // middle to the texts the game puts there, shrunk to fit the box's width.
  const float boxWidth = std::hypot(canvas.a, canvas.b), boxHeight = std::hypot(canvas.c, canvas.d);
  const float textWidth = r.width / scale_, textHeight = r.height / scale_;
  const float fit = std::min({1.f, boxWidth * 0.94f / std::max(textWidth, 1.f), boxHeight / std::max(textHeight, 1.f)});
  const Vec2 corner = canvas.apply({-0.5f, 0.5f});
  const Vec2 centre = canvas.apply({0, 0});
  // Towards the centre from the corner, whichever way the box is turned or mirrored.
  const float sx = centre.x >= corner.x ? 1.f : -1.f, sy = centre.y >= corner.y ? 1.f : -1.f;
  t.align = -1;
  t.transform = Affine{fit, 0, 0, -fit, sx > 0 ? corner.x + 3 : corner.x - 3 - textWidth * fit,
                       corner.y + sy * (3 + textHeight * fit / 2)};
  text(t, t.transform);
}

void Painter::text(const DrawItem& d, const Affine& canvas) {
  const TextCache::Rendered& r = texts_.get(d, scale_);
  if (!r.texture) return;
  const float w = r.width / scale_, h = r.height / scale_;
  const float shift = d.align < 0 ? w / 2 : d.align > 0 ? -w / 2 : 0;
  DrawItem plain;
  sprite(r.texture, plain, canvas * Affine::translate(shift, 0) * Affine::scale(w, h));
}

void Painter::draw(const DrawList& frame) {
  // Filled rather than cleared: a clear takes the whole target, bars beside the viewport too.
  SDL_SetRenderDrawColor(renderer_, kGround.r, kGround.g, kGround.b, kGround.a);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, nullptr);
  SDL_RenderGetViewport(renderer_, &view_);  // the same for the whole frame
  for (const DrawItem& d : frame.items) {
    switch (d.kind) {
      case DrawItem::Kind::Sprite:
        if (SDL_Texture* t = texture(d.name)) sprite(t, d, d.transform);
        else placeholder(d.name, d.transform);
        break;
      case DrawItem::Kind::Text: text(d, d.transform); break;
      case DrawItem::Kind::Placeholder: placeholder(d.name, d.transform); break;
      case DrawItem::Kind::Box: box(d.transform, d.color); break;
      case DrawItem::Kind::Silhouette:
        if (SDL_Texture* t = silhouette(d.name)) sprite(t, d, d.transform);
        break;
    }
  }
  texts_.endFrame();
}

}  // namespace wl
