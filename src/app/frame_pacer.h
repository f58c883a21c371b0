#pragma once
// Holds the desktop loop to 60 frames a second where the display's vertical sync does not
// (no sync, or a faster display). A late frame does not make the next ones hurry.
#include <chrono>
#include <thread>

namespace wl {

class FramePacer {
public:
  void wait() {
    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(16667);
    const auto now = Clock::now();
    if (next_ == Clock::time_point{} || now > next_ + 4 * kFrame) next_ = now;
    next_ += kFrame;
    if (next_ > now) std::this_thread::sleep_until(next_);
  }

private:
  std::chrono::steady_clock::time_point next_{};
};

}  // namespace wl
