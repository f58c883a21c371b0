#pragma once
// Both offline ad services of one running program, on one screen and one event queue. The
// engine owns this and pumps it once a frame; the game reaches it through ads::network()
// and ads::videoService().
#include <nlohmann/json.hpp>

#include "backends/offline_ads/ad_backend.h"
#include "backends/offline_ads/offline_network.h"
#include "backends/offline_ads/offline_video_service.h"

namespace wl::ads {

class OfflineAds {
public:
  explicit OfflineAds(EventQueue::Guard guard) : backend_(std::move(guard)), network_(backend_), video_(backend_) {}

  AdNetwork& network() { return network_; }
  VideoAdService& videoService() { return video_; }
  OfflineAdSettings& settings() { return backend_.settings; }
  AdScreen& screen() { return backend_.screen; }
  const AdCounts& counts() const { return backend_.counts; }

  /// Between frames: `seconds` of real time pass, then the queued events reach the game.
  void pump(float seconds) {
    backend_.advance(seconds);
    backend_.events.deliver();
  }

  nlohmann::json dump() const;

private:
  AdBackend backend_;
  OfflineAdNetwork network_;
  OfflineVideoService video_;
};

}  // namespace wl::ads
