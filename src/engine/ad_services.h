#pragma once
// The ad services a running engine serves to the game through platform/ads.h. The app
// chooses them (our offline ones, or a real network) and hands them over in EngineConfig.
#include <functional>

#include "engine/json_fwd.h"
#include "platform/ads.h"

namespace wl::ads {

class AdServices {
public:
  /// Runs one game handler as the engine runs game code (a failure stops only that handler).
  using Guard = std::function<void(const std::function<void()>&)>;

  virtual ~AdServices() = default;
  virtual AdNetwork& network() = 0;
  virtual VideoAdService& videoService() = 0;
  /// Between frames, on the game thread: `seconds` of real time pass, then the queued events
  /// reach the game, each handler run through `run`.
  virtual void pump(float seconds, const Guard& run) = 0;
  /// The services' state for the dump's "ads" key.
  virtual nlohmann::json dump() const = 0;
};

}  // namespace wl::ads
