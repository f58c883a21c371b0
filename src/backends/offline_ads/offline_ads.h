#pragma once
// Both offline ad services of one running program, on one screen and one event queue. The
// app makes them and hands them to the engine, which pumps them once a frame; the headless
// runner's "ads" command and the autoplay act on their settings and screen.
#include "backends/offline_ads/ad_backend.h"
#include "backends/offline_ads/offline_network.h"
#include "backends/offline_ads/offline_video_service.h"
#include "engine/ad_services.h"
#include "engine/json_fwd.h"

namespace wl::ads {

class OfflineAds : public AdServices {
public:
  OfflineAds() : network_(backend_), video_(backend_) {}

  AdNetwork& network() override { return network_; }
  VideoAdService& videoService() override { return video_; }
  OfflineAdSettings& settings() { return backend_.settings; }
  AdScreen& screen() { return backend_.screen; }
  const AdCounts& counts() const { return backend_.counts; }

  void pump(float seconds, const Guard& run) override {
    backend_.advance(seconds);
    backend_.events.deliver(run);
  }

  nlohmann::json dump() const override;

private:
  AdBackend backend_;
  OfflineAdNetwork network_;
  OfflineVideoService video_;
};

}  // namespace wl::ads
