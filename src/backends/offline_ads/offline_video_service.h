#pragma once
// The offline video ad service: once initialised it keeps one video of its default placement
// at hand, fetching again after every show and retrying while none comes; a show ends in
// exactly one result for its handler.
#include <string>

#include "backends/offline_ads/ad_backend.h"
#include "engine/json_fwd.h"
#include "platform/ads.h"

namespace wl::ads {

class OfflineVideoService final : public VideoAdService {
public:
  explicit OfflineVideoService(AdBackend& backend) : b_(backend) {}

  void initialize(const std::string& gameId) override;
  bool isReady() const override { return ready_; }
  void show() override { play(nullptr); }
  void show(std::function<void(ShowResult)> onResult) override { play(std::move(onResult)); }

  nlohmann::json dump() const;

private:
  void fetch();
  void play(std::function<void(ShowResult)> onResult);
  void report(std::function<void(ShowResult)> onResult, ShowResult result);

  AdBackend& b_;
  std::string gameId_;
  bool initialized_ = false, ready_ = false;
};

}  // namespace wl::ads
