#pragma once
// The ad services' events on their way to the game. Everything the services report is
// posted here and runs only when the engine delivers, once a frame, on the game thread; an
// event posted while others are delivered waits for the next delivery, so no handler ever
// runs inside another.
#include <functional>
#include <vector>

namespace wl::ads {

class EventQueue {
public:
  /// Runs one game handler as the engine runs game code (a failure stops only that handler).
  using Guard = std::function<void(const std::function<void()>&)>;

  void post(std::function<void()> event) { pending_.push_back(std::move(event)); }
  /// Delivers, in order, what was posted before this call; the events reach every game
  /// handler through `run`.
  void deliver(const Guard& run);
  /// Calls a game handler through the delivery's guard; only events being delivered call it.
  void run(const std::function<void()>& handler) const { (*running_)(handler); }

private:
  std::vector<std::function<void()>> pending_;
  const Guard* running_ = nullptr;
};

}  // namespace wl::ads
