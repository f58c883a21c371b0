/*
 * Drives a session in a real window. runWindow opens the window and audio, then repeats frame()
 * until it returns false, pacing between frames unless told not to. Each frame passes input, game
 * step, drawing and presenting in that order. shown_ links one frame to the next: input is matched
 * against the last list drawn.
 */
#include "app/window_run.h"

#include <chrono>
#include <ctime>
#include <iostream>
#include <utility>

#include "app/ad_overlay.h"
#include "app/frame_pacer.h"
#include "backends/sdl/mixer_output.h"
#include "backends/sqlite/preference_file.h"

namespace wl {

namespace {

constexpr std::size_t kCostsKept = 60 * 60;

}  // namespace

WindowRun::WindowRun(const Options& o, Session& session, SdlWindow& window)
    : options_(o), session_(session), window_(window),
      overlay_(session.replaying() ? Overlay{} : ads::adControls(session.ads().screen())) {
  // A replay is watched: the recording plays the input.
  session.pipeline().controls().mute(session.replaying());
  shown_ = draw();  // what a first click hits; drawn once the first frame has started the scene
}

// Quitting short-circuits, so the session is not advanced on that frame. When either test ends the
// run, shown_ keeps the last frame drawn.
bool WindowRun::frame() {
  const WindowEvents events = window_.poll(session_.pipeline().controls(), shown_, overlay_);
  if (events.quit || !session_.frame()) return false;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point drawing = measuring_ ? Clock::now() : Clock::time_point{};
  shown_ = draw();
  window_.present(shown_);
  // Once 3600 costs are held, later frames go unrecorded until takeCosts() empties the list.
  if (measuring_ && costs_.size() < kCostsKept) {
    const FramePipeline::StageTimes& stages = session_.pipeline().lastStages();
    costs_.push_back({stages.listeners, stages.game, std::chrono::duration<double>(Clock::now() - drawing).count()});
  }
  if (events.screenshot) saveScreenshot();
  return true;
}

void WindowRun::measure(bool on) {
  measuring_ = on;
  session_.pipeline().timeStages(on);
}

std::vector<WindowRun::FrameCost> WindowRun::takeCosts() { return std::exchange(costs_, {}); }

bool WindowRun::back() { return pressBack(session_.pipeline().controls(), shown_, overlay_); }

void WindowRun::focusLost() { session_.pipeline().controls().focusLost(shown_); }

DrawList WindowRun::draw() {
  DrawList frame = buildDrawList(session_.engine(), session_.pipeline().controls().look(), window_.screen());
  ads::drawAd(session_.ads().screen(), frame);
  return frame;
}

void WindowRun::saveScreenshot() {
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  const auto file = options_.dataDir.value_or(defaultDataDir()) / "screenshots" / (std::string("wulin-") + stamp + ".png");
  if (window_.screenshot(file)) std::cerr << "wulin: screenshot " << file.string() << '\n';
}

// Window, audio and media files are declared outside the guarded lambda, so they outlive the
// session even when it throws.
int runWindow(const Options& o, const std::filesystem::path& assets, const std::filesystem::path& media, std::string& why) {
  MediaFiles files(media);
  auto window = SdlWindow::open({o.fullscreen, o.windowWidth, o.windowHeight}, files, why);
  if (!window) return kNoWindow;
  auto audio = MixerOutput::open(files);
  return runGuarded([&] {
    Session session(o, assets, true);
    session.engine().setAudio(audio.get());
    WindowRun run(o, session, *window);
    FramePacer pacer;
    while (run.frame())
      if (!o.unpaced) pacer.wait();
    int status = 0;
    // Taken after the loop, so it captures the end of the run. A failure here gives status 1,
    // which outranks a replay's 3.
    if (o.screenshot && !window->screenshot(*o.screenshot)) status = 1;
    session.engine().setAudio(nullptr);
    session.finish();
    return status ? status : session.replayStatus();
  });
}

}  // namespace wl
