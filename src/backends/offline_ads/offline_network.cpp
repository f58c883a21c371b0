/*
 * Acts as an ad network without a connection: interstitials the game creates one by one, and one
 * rewarded video with handlers from several owners. Either kind goes from idle to loading to
 * loaded, and back to idle when shown or when the load brings nothing. Load results and ad endings
 * are posted to the event queue, and the game's handlers run when it delivers. The rewarded
 * video's callbacks hold `this`, so it must outlive any advance or delivery that runs them.
 */
#include "backends/offline_ads/offline_network.h"

#include <algorithm>

#include "engine/json.h"

namespace wl::ads {

namespace {

// An interstitial's state outlives the object the game holds: queued events and a shown ad
// keep it, and find it destroyed once the game has let go.
struct InterstitialState {
  std::string unit;
  // `loading` and `loaded` are never both true, and `destroyed` is never taken back.
  bool loading = false, loaded = false, destroyed = false;
  std::function<void()> loadedHandler, failedHandler, closedHandler;
};

using Slot = std::function<void()> InterstitialState::*;

// Takes the backend, not the interstitial: the game may destroy that first.
void post(AdBackend& b, const std::shared_ptr<InterstitialState>& s, Slot slot) {
  // The slot is read at delivery, so a handler set after the post is still the one that runs.
  b.events.post([&b, s, slot] {
    if (s->destroyed) return;
    // A copy: the handler may destroy the interstitial, and with it the stored one.
    std::function<void()> h = (*s).*slot;
    if (h) b.events.run(h);
  });
}

class OfflineInterstitial final : public Interstitial {
public:
  OfflineInterstitial(AdBackend& backend, const std::string& unit)
      : b_(backend), s_(std::make_shared<InterstitialState>()) {
    s_->unit = unit;
  }
  ~OfflineInterstitial() override { destroy(); }

  void onLoaded(std::function<void()> h) override { s_->loadedHandler = std::move(h); }
  void onFailedToLoad(std::function<void()> h) override { s_->failedHandler = std::move(h); }
  void onClosed(std::function<void()> h) override { s_->closedHandler = std::move(h); }

  void load() override {
    // One ad at a time: a load in flight or an unshown ad makes this call do nothing, and it is
    // not counted.
    if (s_->destroyed || s_->loading || s_->loaded) return;
    s_->loading = true;
    ++b_.counts.interstitialLoads;
    b_.startLoad([&b = b_, s = s_](bool filled) {
      if (s->destroyed) return;
      s->loading = false;
      // An empty load leaves both flags false, so the game may load again. After a filled one
      // isLoaded is true before the loaded handler has run.
      s->loaded = filled;
      post(b, s, filled ? &InterstitialState::loadedHandler : &InterstitialState::failedHandler);
    });
  }
  bool isLoaded() const override { return s_->loaded; }

  void show() override {
    // Returning before `loaded` is cleared keeps the ad for a later try when another one is on the
    // screen.
    if (!s_->loaded || b_.screen.busy()) return;
    s_->loaded = false;
    ++b_.counts.interstitialShows;
    b_.screen.show({AdScreen::Kind::Interstitial, s_->unit, {},
                    [&b = b_, s = s_](AdScreen::Ending, bool) { post(b, s, &InterstitialState::closedHandler); }},
                   b_.settings.showSeconds);
  }

  // An ad already up stays on the screen; its closing then finds the state destroyed and calls
  // nothing. A second call changes nothing, so the destructor may follow it.
  void destroy() override {
    s_->destroyed = true;
    s_->loaded = false;
    s_->loadedHandler = s_->failedHandler = s_->closedHandler = nullptr;
  }

private:
  AdBackend& b_;
  std::shared_ptr<InterstitialState> s_;
};

}  // namespace

std::unique_ptr<Interstitial> OfflineAdNetwork::createInterstitial(const std::string& unitId) {
  return std::make_unique<OfflineInterstitial>(b_, unitId);
}

nlohmann::json OfflineAdNetwork::dump() const { return {{"app_id", appId_}, {"rewarded_video", video_.dump()}}; }

void OfflineRewardBasedVideo::attach(Event e, const void* owner, std::function<void()> h) {
  auto same = [&](const Handler& x) { return x.owner == owner && x.event == e; };
  // One handler for each owner and event: a new one takes the old one's place in the order but
  // gets a new serial, so a delivery under way skips it.
  if (auto it = std::find_if(handlers_.begin(), handlers_.end(), same); it != handlers_.end()) {
    *it = {nextSerial_++, owner, e, std::move(h)};
    return;
  }
  handlers_.push_back({nextSerial_++, owner, e, std::move(h)});
}

void OfflineRewardBasedVideo::detach(const void* owner) {
  std::erase_if(handlers_, [owner](const Handler& x) { return x.owner == owner; });
}

void OfflineRewardBasedVideo::post(Event e) {
  b_.events.post([this, e] {
    // The handlers attached now; one that an earlier handler detaches or replaces is skipped.
    std::vector<long> serials;
    // Serials rather than iterators, since a handler may attach or detach and so change the
    // vector. One attached during this delivery waits for the next event.
    for (const Handler& h : handlers_)
      if (h.event == e) serials.push_back(h.serial);
    for (long serial : serials) {
      auto it = std::find_if(handlers_.begin(), handlers_.end(), [serial](const Handler& h) { return h.serial == serial; });
      if (it == handlers_.end()) continue;
      // Copied because the handler may detach itself while it runs.
      std::function<void()> h = it->run;
      b_.events.run(h);
    }
  });
}

void OfflineRewardBasedVideo::load(const std::string& unitId) {
  // A call while loading or loaded is dropped, and the earlier unit id stays.
  if (loading_ || loaded_) return;
  loading_ = true;
  unit_ = unitId;
  ++b_.counts.rewardedLoads;
  b_.startLoad([this](bool filled) {
    loading_ = false;
    loaded_ = filled;
    post(filled ? Event::Loaded : Event::FailedToLoad);
  });
}

void OfflineRewardBasedVideo::show() {
  if (!loaded_ || b_.screen.busy()) return;
  loaded_ = false;
  ++b_.counts.rewardedShows;
  // Rewarded is posted when the countdown ends and Closed when the ad is taken down, so closing
  // early gives Closed alone.
  b_.screen.show({AdScreen::Kind::RewardedVideo, unit_, [this] { post(Event::Rewarded); },
                  [this](AdScreen::Ending, bool) { post(Event::Closed); }},
                 b_.settings.showSeconds);
}

nlohmann::json OfflineRewardBasedVideo::dump() const {
  // Counts distinct owners: one with handlers for both Loaded and Closed counts once.
  std::vector<const void*> owners;
  for (const Handler& h : handlers_)
    if (std::find(owners.begin(), owners.end(), h.owner) == owners.end()) owners.push_back(h.owner);
  return {{"unit", unit_}, {"loading", loading_}, {"loaded", loaded_}, {"owners", owners.size()}};
}

}  // namespace wl::ads
