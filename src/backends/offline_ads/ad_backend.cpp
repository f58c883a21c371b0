#include "backends/offline_ads/ad_backend.h"

namespace wl::ads {

void AdBackend::startLoad(std::function<void(bool filled)> done) {
  loads_.push_back({settings.loadSeconds, std::move(done)});
}

void AdBackend::advance(float seconds) {
  // Ended loads leave the list before their completions run, since a completion may start a new load.
  std::vector<std::function<void(bool)>> ended;
  for (auto it = loads_.begin(); it != loads_.end();) {
    it->remaining -= seconds;
    if (it->remaining <= 0) {
      ended.push_back(std::move(it->done));
      it = loads_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& done : ended) done(fills());
  screen.advance(seconds);
}

bool AdBackend::fills() {
  if (settings.fillRate >= 1) return true;
  if (settings.fillRate <= 0) return false;
  return std::uniform_real_distribution<float>(0, 1)(random_) < settings.fillRate;
}

}  // namespace wl::ads
