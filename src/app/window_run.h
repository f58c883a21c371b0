#pragma once
// The game in its window: the same run as headless (script, autoplay, frame count), each
// frame drawn and shown, the player's input fed to the controls, 60 frames a second.
#include <filesystem>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/session.h"
#include "backends/sdl/sdl_window.h"

namespace wl {

/// One frame at a time: the desktop loop calls frame() and paces; a browser's animation
/// callback would call it alone.
class WindowRun {
public:
  WindowRun(const Options& options, Session& session, SdlWindow& window);
  /// Input, one frame of the game, drawing; false once the run is over or the window closed.
  bool frame();
  /// The frame on screen.
  const DrawList& shown() const { return shown_; }
  /// A back key pressed between frames (a phone's): what Escape does, the advertisement's
  /// close control first; whether a control took it.
  bool back();
  /// The window or the page lost the focus: a running battle stops under its settings panel.
  void focusLost();

  /// A frame's seconds: its listeners (input sources, the autoplay's thinking), the game's
  /// simulation, and drawing (the draw list built and handed to the screen).
  struct FrameCost {
    double listeners = 0, game = 0, drawing = 0;
  };
  /// Keeps each frame's cost from now on (at most a minute's frames between two takes), or stops.
  void measure(bool on);
  /// The costs kept since the last take.
  std::vector<FrameCost> takeCosts();

private:
  DrawList draw();
  void saveScreenshot();

  const Options& options_;
  Session& session_;
  SdlWindow& window_;
  Overlay overlay_;
  DrawList shown_;
  bool measuring_ = false;
  std::vector<FrameCost> costs_;
};

/// What runWindow returns when no window could be opened (and `why` says why).
constexpr int kNoWindow = -1;

/// Runs until the run ends or the player closes the window; the exit status, or kNoWindow.
int runWindow(const Options& options, const std::filesystem::path& assets, const std::filesystem::path& media,
              std::string& why);

}  // namespace wl
