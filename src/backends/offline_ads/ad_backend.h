#pragma once
// What the two offline ad services share: their settings, the loads in flight, the screen
// the ads are shown on, the event queue and a tally of what the game asked for.
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "backends/offline_ads/ad_screen.h"
#include "backends/offline_ads/event_queue.h"

namespace wl::ads {

struct OfflineAdSettings {
  float fillRate = 1;     ///< share of loads that bring an ad: 1 every one, 0 none
  float loadSeconds = 1;  ///< how long a load takes before it fills or fails
  float showSeconds = 5;  ///< an ad's countdown; a rewarded video earns its reward at the end
};

/// What the game asked of the services, for the dump and for tests.
struct AdCounts {
  int interstitialLoads = 0, interstitialShows = 0;
  int rewardedLoads = 0, rewardedShows = 0;
  int videoShows = 0;
};

class AdBackend {
public:
  /// A load that ends after `settings.loadSeconds`; `done(filled)` runs in a later advance.
  /// Whether it fills is decided when it ends, so a change of the fill rate reaches loads in flight.
  void startLoad(std::function<void(bool filled)> done);
  /// Real seconds pass: loads end, then the shown ad's countdown runs.
  void advance(float seconds);

  OfflineAdSettings settings;
  AdScreen screen;
  EventQueue events;
  AdCounts counts;

private:
  bool fills();
  struct Load {
    float remaining;
    std::function<void(bool)> done;
  };
  std::vector<Load> loads_;
  std::mt19937 random_{20150601u};  // its own draws, so ads never shift the game's random sequence
};

}  // namespace wl::ads
