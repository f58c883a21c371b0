#pragma once
// Which of the display's frames run a game frame. The game runs 60 frames a second of its
// own time: one per display frame on a 60 Hz screen, every other one at 120 Hz. A display
// frame a few milliseconds early still counts, so timing jitter does not drop frames; a
// device too slow for 60 runs one game frame per display frame, slowing down rather than
// jumping, as the desktop loop does; after a pause the next display frame runs at once.
#include <algorithm>

namespace wl {

class FrameGate {
public:
  static constexpr double kFrameMs = 1000.0 / 60;
  static constexpr double kEarlyMs = 4;

  /// Whether the display frame shown at `nowMs` (a steady clock) runs a game frame.
  bool open(double nowMs) {
    if (started_ && nowMs < due_ - kEarlyMs) return false;
    due_ = started_ ? due_ + kFrameMs : nowMs + kFrameMs;
    started_ = true;
    if (due_ < nowMs) due_ = nowMs + kFrameMs;  // far behind (a pause, a stall): start afresh
    return true;
  }

private:
  bool started_ = false;
  double due_ = 0;
};

}  // namespace wl
