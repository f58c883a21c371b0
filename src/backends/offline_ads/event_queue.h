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

  explicit EventQueue(Guard guard) : guard_(std::move(guard)) {}

  void post(std::function<void()> event) { pending_.push_back(std::move(event)); }
  /// Delivers, in order, what was posted before this call.
  void deliver();
  /// Calls a game handler through the guard; the events use it for every handler they reach.
  void run(const std::function<void()>& handler) const { guard_(handler); }

private:
  Guard guard_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace wl::ads
