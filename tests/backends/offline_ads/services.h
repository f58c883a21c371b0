#pragma once
// Both offline ad services on their own, pumped as the engine pumps them, with a record of
// every handler call. A handler that throws is stopped by the guard, as the engine does.
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backends/offline_ads/offline_ads.h"
#include "engine/json.h"

namespace wl::test {

struct Services {
  static constexpr float kFrame = 1.f / 60;

  Services() {
    ads.settings().loadSeconds = 1;
    ads.settings().showSeconds = 5;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) ads.pump(kFrame, guard);
  }
  void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }
  /// A handler that writes `what` into the record.
  std::function<void()> note(const std::string& what) {
    return [this, what] { calls.push_back(what); };
  }
  std::vector<std::string> take() { return std::exchange(calls, {}); }
  ads::RewardBasedVideo& video() { return ads.network().rewardBasedVideo(); }
  /// The rewarded video with this test's four handlers (owner: the record), loaded.
  void loadVideo() {
    const void* owner = &calls;
    video().onLoaded(owner, note("loaded"));
    video().onFailedToLoad(owner, note("failed"));
    video().onRewarded(owner, note("rewarded"));
    video().onClosed(owner, note("closed"));
    video().load("unit");
    seconds(1.1f);
    take();
  }
  void press(bool (ads::AdScreen::*control)(std::string&)) {
    std::string why;
    if (!(ads.screen().*control)(why)) throw std::logic_error(why);
  }

  std::vector<std::string> calls;
  std::vector<std::string> stopped;
  ads::OfflineAds ads;
  ads::AdServices::Guard guard = [this](const std::function<void()>& h) {
    try {
      h();
    } catch (const std::exception& e) {
      stopped.push_back(e.what());
    }
  };
};

}  // namespace wl::test
