#pragma once
// The last stage of the mix: a peak limiter that lets no sample out above its ceiling, however
// many sounds pile up. It looks a few milliseconds ahead, so the gain is already down when a
// peak arrives (no clipped edge, no click), and lets the gain back up slowly, so that a burst of
// effects dips the whole mix for a moment instead of distorting it.
#include <vector>

namespace wl {

class PeakLimiter {
public:
  /// `ceiling` is a linear amplitude (0.89 for -1 dBFS); the look-ahead is also the latency.
  PeakLimiter(int rate, int channels, float ceiling, float lookaheadSeconds = 0.003f, float releaseSeconds = 0.15f);
  /// Limits interleaved float frames in place. What comes out is what went in `latency()`
  /// frames earlier, turned down where it would pass the ceiling.
  void process(float* samples, int frames);
  int latency() const { return window_ - 1; }
  /// The gain of the last frame out: 1 when nothing is being turned down.
  float gain() const { return gain_; }

private:
  int channels_, window_;
  float ceiling_, release_;
  long next_ = 0;              // index of the next frame in
  std::vector<float> delayed_;  // the last `window_` frames in, interleaved
  // The gains each frame needs, kept as a queue of falling values: its front is the least gain
  // any frame of the last `window_` needs.
  struct Need {
    long frame;
    float gain;
  };
  std::vector<Need> needs_;
  int needsFront_ = 0, needsCount_ = 0;
  // The least gains of the last `window_` frames, averaged: a ramp that reaches a peak's gain
  // exactly when that peak leaves the delay.
  std::vector<float> leasts_;
  double leastSum_ = 0;
  float gain_ = 1;
};

}  // namespace wl
