#include "backends/sdl/sdl_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "backends/sdl/painter.h"
#include "engine/regular_file.h"
#include "platform/engine.h"

namespace wl {

namespace {

constexpr float kHighDensity = 1.25f;  // device pixels per canvas pixel from which @2x is drawn

// In a browser, SDL's OpenGL ES renderer asks WebGL for the framebuffer's status each time a
// texture becomes the target, which waits until the GPU process has finished the frame
// before: there the frame is drawn straight into the page's canvas, scaled to it. A desktop
// window draws into a texture of the canvas's size and copies that: the same pixels at any
// window size (SDL's software renderer blends into a window's own surface with other roundings).
#ifdef __EMSCRIPTEN__
constexpr bool kStraightIntoWindow = true;
#else
constexpr bool kStraightIntoWindow = false;
#endif

/// Linux without a GPU that renders (no render node, no NVIDIA device): OpenGL there is Mesa's
/// software rasterizer (llvmpipe), which draws our frames at half the speed of SDL's own
/// software renderer and keeps LLVM's 60 to 90 MB in the process.
bool openGlInSoftware() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  std::error_code ec;
  if (std::filesystem::exists("/dev/nvidia0", ec)) return false;
  for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().starts_with("renderD")) return false;
  return true;
#else
  return false;
#endif
}

bool displayPresent() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w) || std::getenv("SDL_VIDEODRIVER");
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& o, const MediaFiles& media, std::string& why) {
  if (!displayPresent()) {
    why = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return nullptr;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    why = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  int w = o.width, h = o.height;
  if (w <= 0 || h <= 0) {
    SDL_Rect usable{0, 0, 720, 1280};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 720, 1280};
    // As tall as the desktop comfortably allows, exactly 9:16 (a multiple of 16 points tall).
    h = std::min(1280, static_cast<int>(usable.h * 0.92f)) / 16 * 16;
    if (h * 9 / 16 > usable.w) h = usable.w / 9 * 16;
    w = h * 9 / 16;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow("武林", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window) {
    why = std::string("no window can be opened: ") + SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  SDL_Renderer* r = nullptr;
  if (openGlInSoftware()) {
    // Not even for the window's own surface (SDL_RENDER_DRIVER in the environment still decides).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  } else {
    r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!r) {
    why = std::string("no renderer for the window: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  IMG_Init(IMG_INIT_PNG);
  auto win = std::unique_ptr<SdlWindow>(new SdlWindow(window, r, media));
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);
  win->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  return win;
}

SdlWindow::SdlWindow(SDL_Window* w, SDL_Renderer* r, const MediaFiles& media) : window_(w), renderer_(r), media_(media) {
  fitCanvas();
  for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i)
    if (SDL_IsGameController(i)) pad_ = SDL_GameControllerOpen(i);
  if (!pad_) logDebug("no game controller: mouse, touch and keyboard play");
}

SdlWindow::~SdlWindow() {
  painter_.reset();
  if (canvas_) SDL_DestroyTexture(canvas_);
  if (pad_) SDL_GameControllerClose(pad_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  IMG_Quit();
  SDL_Quit();
}

SdlWindow::Box SdlWindow::letterbox(bool pixels) const {
  int w = 0, h = 0;
  if (pixels) SDL_GetRendererOutputSize(renderer_, &w, &h);
  else SDL_GetWindowSize(window_, &w, &h);
  const float s = std::min(w / kCanvasWidth, h / canvasHeight_);
  const float cw = kCanvasWidth * s, ch = canvasHeight_ * s;
  return {(w - cw) / 2, (h - ch) / 2, cw, ch};
}

Vec2 SdlWindow::toCanvas(float x, float y) const {
  const Box box = letterbox(false);
  return {(x - box.x) * kCanvasWidth / box.w, (y - box.y) * canvasHeight_ / box.h};
}

Screen SdlWindow::screen() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const Box box = letterbox(false);
  // The strips count where they cover the canvas, not the bars beside it.
  const float perPoint = canvasHeight_ / box.h;
  return {canvasHeight_, std::max(0.f, safeTop_ - box.y) * perPoint,
          std::max(0.f, safeBottom_ - (h - box.y - box.h)) * perPoint};
}

void SdlWindow::setSafeArea(float top, float bottom) {
  safeTop_ = std::max(0.f, top);
  safeBottom_ = std::max(0.f, bottom);
}

void SdlWindow::fitCanvas() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const float height = canvasHeightFor(static_cast<float>(w), static_cast<float>(h));
  const bool reshaped = height != canvasHeight_;
  canvasHeight_ = height;
  const float scale = letterbox(true).h / canvasHeight_ > kHighDensity ? 2.f : 1.f;
  const bool rescaled = !painter_ || painter_->scale() != scale;
  if (rescaled) {
    // Its pictures and texts are kept at one density.
    painter_.reset();
    painter_ = std::make_unique<Painter>(renderer_, media_, scale);
  }
  if (!rescaled && !reshaped) return;
  pixelWidth_ = static_cast<int>(kCanvasWidth * scale);
  pixelHeight_ = static_cast<int>(canvasHeight_ * scale);
  if (kStraightIntoWindow) return;
  if (canvas_) SDL_DestroyTexture(canvas_);
  canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pixelWidth_, pixelHeight_);
}

void SdlWindow::present(const DrawList& frame) {
  const Box box = letterbox(true);
  if (canvas_) {
    SDL_SetRenderTarget(renderer_, canvas_);
    painter_->draw(frame);
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (canvas_) {
    const SDL_FRect dst{box.x, box.y, box.w, box.h};
    SDL_RenderCopyF(renderer_, canvas_, nullptr, &dst);
  } else {
    // The canvas's pixels mapped onto the letterbox as that copy stretches them.
    const float sx = box.w / static_cast<float>(pixelWidth_), sy = box.h / static_cast<float>(pixelHeight_);
    SDL_RenderSetScale(renderer_, sx, sy);
    const SDL_Rect view{static_cast<int>(std::lround(box.x / sx)), static_cast<int>(std::lround(box.y / sy)),
                        pixelWidth_, pixelHeight_};
    SDL_RenderSetViewport(renderer_, &view);
    painter_->draw(frame);
  }
  SDL_RenderPresent(renderer_);
}

SdlWindow::Pixels SdlWindow::canvasPixels() {
  Pixels p;
  if (canvas_) {
    SDL_SetRenderTarget(renderer_, canvas_);
    p.width = pixelWidth_;
    p.height = pixelHeight_;
  } else {
    // The viewport, where the last frame was drawn.
    SDL_Rect view{};
    SDL_RenderGetViewport(renderer_, &view);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    p.width = static_cast<int>(std::floor(view.w * sx));
    p.height = static_cast<int>(std::floor(view.h * sy));
  }
  p.argb.resize(static_cast<std::size_t>(p.width) * p.height);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, p.argb.data(), p.width * 4) != 0) p = {};
  if (canvas_) SDL_SetRenderTarget(renderer_, nullptr);
  return p;
}

bool SdlWindow::screenshot(const std::filesystem::path& file) {
  Pixels p = canvasPixels();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(p.argb.data(), p.width, p.height, 32, p.width * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // SDL would open a FIFO standing there and wait for a reader.
  const std::string kind = notAFile(file);
  const bool saved = kind.empty() && s && !p.argb.empty() && IMG_SavePNG(s, file.string().c_str()) == 0;
  SDL_FreeSurface(s);
  if (!saved) logError("screenshot " + file.string() + " not written: " + (kind.empty() ? SDL_GetError() : "it is " + kind));
  return saved;
}

void SdlWindow::toggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace wl
