#include "backends/sdl/peak_limiter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace wl {

PeakLimiter::PeakLimiter(int rate, int channels, float ceiling, float lookaheadSeconds, float releaseSeconds)
    : channels_(channels),
      window_(std::max(1, static_cast<int>(std::lround(lookaheadSeconds * rate)))),
      ceiling_(ceiling),
      release_(1 - std::exp(-1.f / (releaseSeconds * rate))),
      delayed_(static_cast<std::size_t>(window_ * channels), 0.f),
      needs_(static_cast<std::size_t>(window_)),
      leasts_(static_cast<std::size_t>(window_), 1.f),
      leastSum_(window_) {}

void PeakLimiter::process(float* samples, int frames) {
  for (int f = 0; f < frames; ++f, ++next_) {
    float* frame = samples + static_cast<long>(f) * channels_;
    float peak = 0;
    for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::abs(frame[c]));
    // A hair under the exact gain, so that rounding never lands a sample above the ceiling.
    const float need = peak > ceiling_ ? ceiling_ / peak * 0.9999f : 1.f;

    // The least need of the frames now in the window [next_ - window_ + 1, next_].
    if (needsCount_ > 0 && needs_[static_cast<std::size_t>(needsFront_)].frame <= next_ - window_) {
      needsFront_ = (needsFront_ + 1) % window_;
      --needsCount_;
    }
    while (needsCount_ > 0 && needs_[static_cast<std::size_t>((needsFront_ + needsCount_ - 1) % window_)].gain >= need)
      --needsCount_;
    needs_[static_cast<std::size_t>((needsFront_ + needsCount_) % window_)] = {next_, need};
    ++needsCount_;
    const float least = needs_[static_cast<std::size_t>(needsFront_)].gain;

    // Every least need averaged here covers the frame that leaves the delay now, so the average
    // is never above that frame's own need. Summed afresh once a window, so no error builds up.
    const int slot = static_cast<int>(next_ % window_);
    float& kept = leasts_[static_cast<std::size_t>(slot)];
    const float leaving = kept;
    kept = least;
    leastSum_ = slot == window_ - 1 ? std::accumulate(leasts_.begin(), leasts_.end(), 0.0) : leastSum_ + least - leaving;
    const float ramp = static_cast<float>(leastSum_ / window_);
    gain_ = std::min(ramp, gain_ + (1 - gain_) * release_);

    // In: this frame; out: the one `window_ - 1` frames before it.
    float* in = delayed_.data() + static_cast<long>(slot) * channels_;
    const float* out = delayed_.data() + static_cast<long>((slot + 1) % window_) * channels_;
    for (int c = 0; c < channels_; ++c) in[c] = frame[c];
    for (int c = 0; c < channels_; ++c) frame[c] = out[c] * gain_;
  }
}

}  // namespace wl
