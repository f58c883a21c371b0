/*
 * Gathers the ad settings, the screen, both services' states and the tallies into one JSON object.
 */
#include "backends/offline_ads/offline_ads.h"

#include "engine/json.h"

namespace wl::ads {

nlohmann::json OfflineAds::dump() const {
  const OfflineAdSettings& s = backend_.settings;
  const AdCounts& c = backend_.counts;
  // While no ad is up, "shown" is null rather than left out, so the keys stay the same.
  return {{"settings", {{"fill_rate", s.fillRate}, {"load_seconds", s.loadSeconds}, {"show_seconds", s.showSeconds}}},
          {"shown", backend_.screen.dump()},
          {"network", network_.dump()},
          {"video_service", video_.dump()},
          {"counts",
           {{"interstitial_loads", c.interstitialLoads},
            {"interstitial_shows", c.interstitialShows},
            {"rewarded_loads", c.rewardedLoads},
            {"rewarded_shows", c.rewardedShows},
            {"video_shows", c.videoShows}}}};
}

}  // namespace wl::ads
