// The mix's last stage: what is under the ceiling passes untouched, only delayed; nothing gets
// out above it, however loud or sudden; the gain comes back after a burst; and the mixer's
// buffer boundaries change nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "backends/sdl/peak_limiter.h"

namespace wl::test {
namespace {

constexpr int kRate = 44100;
constexpr float kCeiling = 0.891f;

/// Interleaved stereo: `seconds` of f(t) on the left and its negative on the right.
std::vector<float> stereo(double seconds, const std::function<float(double)>& f) {
  std::vector<float> out;
  for (long n = 0; n < static_cast<long>(seconds * kRate); ++n) {
    const float v = f(static_cast<double>(n) / kRate);
    out.push_back(v);
    // The right channel mirrors the left, so both have the same magnitude in each frame while
    // their sum is zero.
    out.push_back(-v);
  }
  return out;
}

float sine(double t, float amplitude) { return amplitude * static_cast<float>(std::sin(2 * M_PI * 440 * t)); }

// Each call starts a fresh limiter and works in place on its own copy. The result is as long as
// the input, so the last frames, as many as the latency, stay inside the limiter.
std::vector<float> limited(std::vector<float> samples, int buffer = 1024) {
  PeakLimiter limiter(kRate, 2, kCeiling);
  // Steps count samples, two to a frame. The last buffer may be short: 0.5 s is 22050 frames, 21
  // buffers of 1024 and one of 546.
  for (std::size_t at = 0; at < samples.size(); at += 2 * buffer)
    limiter.process(samples.data() + at, static_cast<int>(std::min<std::size_t>(2 * buffer, samples.size() - at) / 2));
  return samples;
}

float peak(const std::vector<float>& x) {
  float p = 0;
  for (float v : x) p = std::max(p, std::abs(v));
  return p;
}

TEST(PeakLimiter, WhatIsUnderTheCeilingPassesUntouchedOnlyDelayed) {
  const auto in = stereo(0.5, [](double t) { return sine(t, 0.85f); });
  const auto out = limited(in);
  const int latency = PeakLimiter(kRate, 2, kCeiling).latency();
  // Latency counts frames, hence the doubling. Equality is exact: even a gain slightly under 1
  // would fail.
  for (std::size_t i = 2 * latency; i < in.size(); ++i) ASSERT_EQ(out[i], in[i - 2 * latency]) << i;
}

TEST(PeakLimiter, NothingGetsOutAboveTheCeiling) {
  std::mt19937 random(5);
  std::normal_distribution<float> noise(0, 1);
  const struct {
    const char* what;
    std::function<float(double)> f;
  } cases[] = {
      {"a steady tone three times too loud", [](double t) { return sine(t, 3); }},
      {"a lone spike out of silence", [](double t) { return std::abs(t - 0.2) < 1e-5 ? 8.f : 0.f; }},
      {"a step to twice full scale", [](double t) { return t < 0.1 ? 0.2f : 2.f; }},
      {"loud noise bursts", [&](double t) { return std::fmod(t, 0.05) < 0.01 ? 4 * noise(random) : 0.1f * noise(random); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_LE(peak(limited(stereo(0.5, c.f))), kCeiling);
  }
}

TEST(PeakLimiter, TheGainComesBackAfterABurst) {
  PeakLimiter limiter(kRate, 2, kCeiling);
  // Amplitude 4 needs a gain near 0.891 / 4 = 0.22 to fit, hence the bound of 0.3 below.
  auto burst = stereo(0.05, [](double t) { return sine(t, 4); });
  limiter.process(burst.data(), static_cast<int>(burst.size() / 2));
  EXPECT_LT(limiter.gain(), 0.3f);
  // The same limiter goes on, its gain still lowered; at 0.5 nothing needs reducing, so it can
  // rise.
  auto after = stereo(1.0, [](double t) { return sine(t, 0.5f); });
  limiter.process(after.data(), static_cast<int>(after.size() / 2));
  EXPECT_GT(limiter.gain(), 0.99f);
}

TEST(PeakLimiter, BufferBoundariesChangeNothing) {
  // The loud stretch lies mid-signal, so the gain's fall and recovery both cross many 7-frame
  // boundaries.
  const auto in = stereo(0.3, [](double t) { return t > 0.1 && t < 0.15 ? sine(t, 3) : sine(t, 0.4f); });
  EXPECT_TRUE(limited(in, 1024) == limited(in, 7));
}

}  // namespace
}  // namespace wl::test
