// Scripts: any bytes run as a headless script, with the ad and autoplay commands, in the battle
// (the hub when the first byte is 'M', the title when it is 'T'; that byte is not part of the
// script). A bad command is a ScriptError naming its line, never a crash. A run stops after ten
// seconds of game time, so that "frames 99999999" costs no more than any other input.
#include <sstream>

#include "app/ad_commands.h"
#include "autoplay/autoplay.h"
#include "backends/headless/script.h"
#include "backends/offline_ads/offline_ads.h"
#include "engine/frame_pipeline.h"
#include "game/game_classes.h"
#include "scratch.h"

using namespace wl;

namespace {
struct OutOfTime {};
constexpr long kFrameBudget = 600;

/// Stops a run that goes on past the budget.
class Budget : public FrameListener {
public:
  bool beforeFrame() override {
    if (++frames_ > kFrameBudget) throw OutOfTime{};
    return true;
  }

private:
  long frames_ = 0;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quiet();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const char first = bytes.empty() ? 'G' : bytes[0];
  const std::string scene = first == 'M' ? "Main" : first == 'T' ? "Title" : "Game";
  auto offline = std::make_unique<ads::OfflineAds>();
  ads::OfflineAds& ads = *offline;
  Engine engine(EngineConfig{WULIN_ASSETS, 1, nullptr, std::move(offline)}, registerGameClasses);
  FramePipeline pipeline(engine);
  std::ostringstream dumps;
  ScriptRunner runner(pipeline, dumps);
  ads::addAdScriptCommands(runner, ads);
  Autoplay autoplay(engine, ads);
  Budget budget;
  pipeline.add(ListenerOrder::kScript, budget);
  pipeline.add(ListenerOrder::kAutoplay, autoplay);
  runner.addCommand("autoplay", 1, 1, [&autoplay](const ScriptCommand& c) {
    if (c.words[1] != "on" && c.words[1] != "off") c.fail("autoplay takes on or off");
    autoplay.setEnabled(c.words[1] == "on");
  });
  try {
    std::istringstream in(bytes.empty() ? bytes : bytes.substr(1));
    const auto commands = runner.parse(in, "fuzz");
    beforeOpeningScene(scene);
    engine.openScene(scene);
    for (const auto& c : commands) runner.run(c);
  } catch (const ScriptError&) {
  } catch (const OutOfTime&) {
  }
  return 0;
}
