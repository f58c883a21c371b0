#pragma once
// A scene run with the headless script's "ads" command, and what the ads and the notices show.
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/ad_commands.h"
#include "backends/offline_ads/offline_ads.h"
#include "engine/json.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "support/battle.h"

namespace wl::test {

class AdRun {
public:
  explicit AdRun(GameRun::Saved saved, const std::string& scene = "Game") : run(saved, scene), script_(run.pipeline(), out_) {
    ads::addAdScriptCommands(script_, run.ads());
  }
  AdRun(std::unique_ptr<PreferenceStore> store, const std::string& scene)
      : run(std::move(store), scene), script_(run.pipeline(), out_) {
    ads::addAdScriptCommands(script_, run.ads());
  }

  /// Script lines, the "ads" command among them.
  void script(const std::string& lines) {
    std::istringstream in(lines);
    for (auto& c : script_.parse(in, "test")) script_.run(c);
  }
  ads::OfflineAds& ads() { return run.ads(); }
  const ads::AdCounts& counts() { return ads().counts(); }
  std::optional<ads::AdScreen::Kind> shown() { return ads().screen().kind(); }
  /// Takes down whatever ad is up, as a player closing it would.
  void closeAnyAd() {
    if (ads().screen().busy()) script("ads close\nframes 1");
  }
  bool shownInScene(const std::string& path) { return run.object(path).activeInHierarchy(); }
  bool music() { return run.get<AudioSource>("audio/as_bg").isPlaying(); }
  /// The texts of the live notices under `layer`, oldest first.
  std::vector<std::string> notices(const std::string& layer) {
    std::vector<std::string> out;
    for (auto& child : run.object(layer).children())
      if (!child->destroyed()) out.push_back(child->child("txt").need<Text>().text);
    return out;
  }

  GameRun run;

private:
  std::ostringstream out_;
  ScriptRunner script_;
};

}  // namespace wl::test
