#pragma once
// The offline ad network: interstitials and the one rewarded video of the whole program.
// Loads end after a delay with an ad or without one; ads are shown on the shared screen.
#include <memory>
#include <string>
#include <vector>

#include "backends/offline_ads/ad_backend.h"
#include "engine/json_fwd.h"
#include "platform/ads.h"

namespace wl::ads {

class OfflineRewardBasedVideo final : public RewardBasedVideo {
public:
  explicit OfflineRewardBasedVideo(AdBackend& backend) : b_(backend) {}

  void onLoaded(const void* owner, std::function<void()> h) override { attach(Event::Loaded, owner, std::move(h)); }
  void onFailedToLoad(const void* owner, std::function<void()> h) override {
    attach(Event::FailedToLoad, owner, std::move(h));
  }
  void onRewarded(const void* owner, std::function<void()> h) override { attach(Event::Rewarded, owner, std::move(h)); }
  void onClosed(const void* owner, std::function<void()> h) override { attach(Event::Closed, owner, std::move(h)); }
  void detach(const void* owner) override;
  void load(const std::string& unitId) override;
  bool isLoaded() const override { return loaded_; }
  void show() override;

  nlohmann::json dump() const;

private:
  enum class Event { Loaded, FailedToLoad, Rewarded, Closed };
  struct Handler {
    long serial;
    const void* owner;
    Event event;
    std::function<void()> run;
  };
  void attach(Event e, const void* owner, std::function<void()> h);
  /// Queues the event for whoever is attached to it when it is delivered.
  void post(Event e);

  AdBackend& b_;
  std::vector<Handler> handlers_;
  long nextSerial_ = 0;
  bool loading_ = false, loaded_ = false;
  std::string unit_;
};

class OfflineAdNetwork final : public AdNetwork {
public:
  explicit OfflineAdNetwork(AdBackend& backend) : b_(backend), video_(backend) {}

  void initialize(const std::string& appId) override { appId_ = appId; }
  std::unique_ptr<Interstitial> createInterstitial(const std::string& unitId) override;
  RewardBasedVideo& rewardBasedVideo() override { return video_; }

  nlohmann::json dump() const;

private:
  AdBackend& b_;
  OfflineRewardBasedVideo video_;
  std::string appId_;
};

}  // namespace wl::ads
