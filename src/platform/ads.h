#pragma once
// The two ad services: an ad network (interstitials and one program-wide rewarded video)
// and a video ad service. Every event is delivered on the game thread, between frames.
#include <functional>
#include <memory>
#include <string>

namespace wl::ads {

/// A handler attached to an event; detach with the same id.
using HandlerId = int;

class Interstitial {
public:
  virtual ~Interstitial() = default;
  virtual void onLoaded(std::function<void()> h) = 0;
  virtual void onFailedToLoad(std::function<void(const std::string& reason)> h) = 0;
  virtual void onClosed(std::function<void()> h) = 0;
  virtual void load() = 0;  ///< with a new default request
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
  /// No event of a destroyed interstitial reaches a handler.
  virtual void destroy() = 0;
};

/// The program-wide rewarded video. Handlers stay attached until detached, across scenes.
class RewardBasedVideo {
public:
  virtual ~RewardBasedVideo() = default;
  virtual HandlerId onLoaded(std::function<void()> h) = 0;
  virtual HandlerId onFailedToLoad(std::function<void(const std::string& reason)> h) = 0;
  virtual HandlerId onRewarded(std::function<void(const std::string& type, double amount)> h) = 0;
  virtual HandlerId onClosed(std::function<void()> h) = 0;
  virtual void detach(HandlerId id) = 0;
  virtual void load(const std::string& unitId) = 0;
  virtual bool isLoaded() const = 0;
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
  virtual void initialize(const std::string& gameId) = 0;
  virtual bool isReady() const = 0;
  virtual void show() = 0;
  virtual void show(std::function<void(ShowResult)> onResult) = 0;
};

/// The services of the running program.
AdNetwork& network();
VideoAdService& videoService();

}  // namespace wl::ads
