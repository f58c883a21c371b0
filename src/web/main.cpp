// The game in a browser page: the desktop's session and window, its frames run by the page's
// animation callback. By the time this runs the page (page/page.js) has loaded the data into
// /assets and /media, and module_pre.js the saved progress into /data; the calls below tell
// the page how the game is doing.
#include <emscripten.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "app/options.h"
#include "app/session.h"
#include "app/window_run.h"
#include "backends/sdl/mixer_output.h"
#include "backends/sdl/sdl_window.h"
#include "backends/sqlite/sqlite_preference_store.h"
#include "engine/dump.h"
#include "web/frame_gate.h"

using namespace wl;

// The first frame is on screen: the page takes its loading bar away.
EM_JS(void, pageReady, (), { Module.wulinPage.ready(); });
// The run is over, with the exit status a desktop run would have.
EM_JS(void, pageEnded, (int status), { Module.wulinPage.ended(status); });
// A saved value has been committed to /data: the page copies it to lasting storage.
EM_JS(void, pagePersist, (), { Module.wulinStorage.persist(); });

namespace {

struct Game {
  Options options;
  std::unique_ptr<MediaFiles> media;
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<MixerOutput> audio;
  std::unique_ptr<Session> session;
  std::unique_ptr<WindowRun> run;
  FrameGate gate;
  bool shown = false;
};

Game* game = nullptr;

void end(int status) {
  emscripten_cancel_main_loop();
  game->run.reset();  // a key or a hidden page no longer reaches the ended run
  if (game->session) {
    runGuarded([] {
      game->session->engine().setAudio(nullptr);
      game->session->finish();
      return 0;
    });
  }
  pageEnded(status);
}

constexpr int kGoingOn = -1;

void displayFrame() {
  if (!game->gate.open(emscripten_get_now())) return;
  const int status = runGuarded([] { return game->run->frame() ? kGoingOn : 0; });
  if (status != kGoingOn) return end(status);
  if (!game->shown) {
    game->shown = true;
    pageReady();
  }
}

}  // namespace

extern "C" {

/// Holds the game still (the page is hidden or waits for the first tap) or lets it go on.
EMSCRIPTEN_KEEPALIVE void wulin_hold(int held) {
  if (held) {
    emscripten_pause_main_loop();
  } else {
    game->gate = FrameGate();
    emscripten_resume_main_loop();
  }
}

/// The page is hidden: as when a desktop window loses its focus, a running battle stops under
/// its settings panel; then the game holds still until the page is shown again.
EMSCRIPTEN_KEEPALIVE void wulin_hide() {
  if (game->run) game->run->focusLost();
  wulin_hold(1);
}

/// The phone's back key, which the Android app hands to the page: what Escape does. Whether the
/// game kept it: a control took it, or a battle is on, which a stray back press never leaves
/// (its end panel has no close control). Otherwise (the title, the hub) the app leaves.
EMSCRIPTEN_KEEPALIVE int wulin_back() {
  if (!game->run) return 0;
  const bool took = game->run->back();
  return took || game->session->engine().sceneName() == "Game";
}

/// The strips at the top and the bottom of the game's canvas element that a notch or a
/// gesture bar covers, in CSS pixels: the HUD and the controls keep out of them.
EMSCRIPTEN_KEEPALIVE void wulin_safe_area(double top, double bottom) {
  if (game && game->window) game->window->setSafeArea(static_cast<float>(top), static_cast<float>(bottom));
}

/// Starts (1) or stops (0) keeping each frame's cost, for the page's budget measurement.
EMSCRIPTEN_KEEPALIVE void wulin_measure(int on) {
  if (game->run) game->run->measure(on != 0);
}

/// The cost of each frame since the last call, as JSON: [[listeners, game, drawing], ...] in
/// milliseconds.
EMSCRIPTEN_KEEPALIVE const char* wulin_frame_costs() {
  static std::string text;
  std::ostringstream out;
  const char* separator = "";
  out << '[';
  if (game->run)
    for (const WindowRun::FrameCost& c : game->run->takeCosts()) {
      out << separator << '[' << c.listeners * 1e3 << ',' << c.game * 1e3 << ',' << c.drawing * 1e3 << ']';
      separator = ",";
    }
  out << ']';
  text = out.str();
  return text.c_str();
}

/// The state of the running game as JSON, as the headless runner's dump prints it.
EMSCRIPTEN_KEEPALIVE const char* wulin_dump() {
  static std::string text;
  text = game->session ? dumpState(game->session->engine()).dump() : "null";
  return text.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
  auto options = parseOptions(argc, argv);
  if (!options) return 2;
  // The page's file system holds the data where it put them; the command line (the page's
  // address) may choose a scene, a seed, the autoplay.
  if (!options->assets) options->assets = "/assets";
  if (!options->media) options->media = "/media";
  if (!options->dataDir) options->dataDir = "/data";
  game = new Game;
  game->options = *options;
  setenv("SDL_VIDEODRIVER", "emscripten", 0);  // the window opens where a display is named: the page's canvas
  game->media = std::make_unique<MediaFiles>(*game->options.media);
  std::string why;
  game->window = SdlWindow::open({false, 0, 0}, *game->media, why);
  if (!game->window) {
    std::cerr << "wulin: " << why << '\n';
    pageEnded(1);
    return 1;
  }
  game->audio = MixerOutput::open(*game->media);
  const int status = runGuarded([] {
    game->session = std::make_unique<Session>(game->options, *game->options.assets, true);
    game->session->engine().setAudio(game->audio.get());
    // A store in memory (no usable folder) has nothing the page could keep.
    if (auto* file = dynamic_cast<SqlitePreferenceStore*>(&game->session->engine().prefs()))
      file->observeCommits([](const auto&, bool committed) {
        if (committed) pagePersist();
      });
    game->run = std::make_unique<WindowRun>(game->options, *game->session, *game->window);
    return 0;
  });
  if (status != 0) {
    game->session.reset();
    pageEnded(status);
    return status;
  }
  // Called on every display frame; the gate runs the game's 60 a second among them.
  emscripten_set_main_loop(displayFrame, 0, false);
  return 0;
}
