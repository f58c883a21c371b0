#pragma once
// The game's window: a portrait canvas 720 wide that grows from 1280 to 1680 tall to fill the
// window's shape from 9:16 to 9:21 (bars only beyond those), in a resizable window, drawn at
// twice the resolution on high-density screens, F11 or Alt+Enter for desktop full screen. Each frame the caller polls the events (they become Controls calls), runs the
// game, and presents the frame's draw list; nothing here loops or waits but the display's
// vertical sync.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include "backends/sdl/media_files.h"
#include "engine/controls.h"

// SDL stays behind this layer: its types are only named here.
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct _SDL_GameController;
union SDL_Event;

namespace wl {

class Painter;

struct WindowOptions {
  bool fullscreen = false;
  int width = 0, height = 0;  ///< 0: a size that fits the desktop
};

/// Input that something drawn over the game takes before the game does (an advertisement
/// covering the screen); each returns true when it took the input.
struct Overlay {
  std::function<bool(Vec2 canvasPoint, const Screen& screen)> tap;
  std::function<bool()> confirm, back;
};

/// What a back key does (Escape, a controller's B, a phone's back key): the overlay's, else the
/// controls' back, which closes the topmost panel or else presses the settings control; whether
/// anything took it.
bool pressBack(Controls& controls, const DrawList& shown, const Overlay& overlay);

struct WindowEvents {
  bool quit = false;
  bool screenshot = false;  ///< F12
};

class SdlWindow {
public:
  /// Nullptr with `why` filled when no window can be opened (no display).
  static std::unique_ptr<SdlWindow> open(const WindowOptions& options, const MediaFiles& media, std::string& why);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  /// Handles every pending event; `shown` is the frame on screen, for hit tests.
  WindowEvents poll(Controls& controls, const DrawList& shown, const Overlay& overlay);
  /// Draws the frame into the canvas and shows it.
  void present(const DrawList& frame);
  /// The canvas the next frame is laid out on: the window's shape and its safe area.
  Screen screen() const;
  /// The strips at the window's top and bottom that a notch or a gesture bar takes, in window
  /// points (the browser's page gives them; a desktop window has none).
  void setSafeArea(float top, float bottom);
  /// Writes the last presented frame as a PNG, at canvas resolution (in the browser at the page
  /// canvas's); false with a log line.
  bool screenshot(const std::filesystem::path& file);
  struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;  ///< rows top to bottom, 0xAARRGGBB
  };
  /// The last presented frame's pixels at canvas resolution (in the browser at the page
  /// canvas's, read before the page shows it: within the frame).
  Pixels canvasPixels();
  void toggleFullscreen();
  /// Whether presenting waits for the display's refresh.
  bool vsync() const { return vsync_; }

private:
  SdlWindow(SDL_Window* w, SDL_Renderer* r, const MediaFiles& media);
  struct Box {
    float x, y, w, h;
  };
  /// The canvas's place in the window, in window points (for input) or output pixels.
  Box letterbox(bool pixels) const;
  Vec2 toCanvas(float windowX, float windowY) const;
  /// Lays the canvas out as the window's shape and density ask: drawn into a texture of its
  /// own and copied onto the window, or straight into the window where that is cheaper.
  void fitCanvas();
  void key(const SDL_Event& e, Controls& controls, const DrawList& shown, const Overlay& overlay, WindowEvents& out);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  const MediaFiles& media_;
  SDL_Texture* canvas_ = nullptr;  // nullptr: the frame is drawn straight into the window
  int pixelWidth_ = 0, pixelHeight_ = 0;  // the canvas in device pixels
  std::unique_ptr<Painter> painter_;
  _SDL_GameController* pad_ = nullptr;
  bool vsync_ = false;
  int held_ = 0;  // direction keys held, as bits
  float canvasHeight_ = kCanvasHeight;
  float safeTop_ = 0, safeBottom_ = 0;  // window points
};

}  // namespace wl
