#pragma once
// The two ad services: an ad network (interstitials and one program-wide rewarded video)
// and a video ad service. Every event is queued and delivered on the game thread between
// frames, never from inside another handler. A handler may run after the scene object that
// attached it is gone (until it is detached), so it checks that its object still lives.
#include <functional>
#include <memory>
#include <string>

namespace wl::ads {

/// A full-screen ad for one unit; single use: create a new one for the next show.
class Interstitial {
public:
  virtual ~Interstitial() = default;
  virtual void onLoaded(std::function<void()> h) = 0;
  virtual void onFailedToLoad(std::function<void()> h) = 0;
  virtual void onClosed(std::function<void()> h) = 0;
  /// With a new default request; does nothing while loading or loaded.
  virtual void load() = 0;
  virtual bool isLoaded() const = 0;
  /// Covers the game until closed; does nothing unless loaded and the screen is free.
  virtual void show() = 0;
  /// No event of a destroyed interstitial reaches a handler; the destructor destroys too.
  virtual void destroy() = 0;
};

/// The program-wide rewarded video. Handlers are kept per owner (a scene object) across
/// scene switches until that owner detaches them; attaching again for the same owner and
/// event replaces the earlier handler, so no owner hears one event twice.
class RewardBasedVideo {
public:
  virtual ~RewardBasedVideo() = default;
  virtual void onLoaded(const void* owner, std::function<void()> h) = 0;
  virtual void onFailedToLoad(const void* owner, std::function<void()> h) = 0;
  /// The video was watched far enough to earn its reward: at most once per show.
  virtual void onRewarded(const void* owner, std::function<void()> h) = 0;
  virtual void onClosed(const void* owner, std::function<void()> h) = 0;
  /// At once: events already queued no longer reach this owner's handlers.
  virtual void detach(const void* owner) = 0;
  /// With a new default request; does nothing while loading or loaded.
  virtual void load(const std::string& unitId) = 0;
  virtual bool isLoaded() const = 0;
  /// Covers the game until closed; does nothing unless loaded and the screen is free.
  virtual void show() = 0;
};

class AdNetwork {
public:
  virtual ~AdNetwork() = default;
  virtual void initialize(const std::string& appId) = 0;
  virtual std::unique_ptr<Interstitial> createInterstitial(const std::string& unitId) = 0;
  virtual RewardBasedVideo& rewardBasedVideo() = 0;
};

enum class ShowResult { Finished, Skipped, Failed };

class VideoAdService {
public:
  virtual ~VideoAdService() = default;
  /// Starts fetching videos for the default placement; later calls change nothing.
  virtual void initialize(const std::string& gameId) = 0;
  virtual bool isReady() const = 0;
  virtual void show() = 0;
  /// The handler receives exactly one result; showing while not ready reports Failed.
  virtual void show(std::function<void(ShowResult)> onResult) = 0;
};

/// The services of the running program.
AdNetwork& network();
VideoAdService& videoService();

}  // namespace wl::ads
