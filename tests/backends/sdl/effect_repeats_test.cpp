// How often one effect sounds: a volley's landings within a few frames are one sound, starts
// far enough apart are all heard, never more than two copies ring at once, and each effect
// counts apart from the others.
#include <gtest/gtest.h>

#include <vector>

#include "backends/sdl/effect_repeats.h"

namespace wl::test {
namespace {

constexpr int kRate = 44100;

long at(double seconds) { return static_cast<long>(seconds * kRate); }

TEST(EffectRepeats, StartsOnTopOfTheSameEffectAreLeftOut) {
  const int land = 0, dead = 0;
  const struct {
    const char* what;
    const void* clip;
    double length;
    std::vector<double> starts;
    int heard;
  } cases[] = {
      {"seven arrows of a volley landing within 80 ms", &land, 0.26, {0, 0.016, 0.016, 0.033, 0.05, 0.066, 0.083}, 1},
      {"volleys a quarter second apart", &land, 0.26, {0, 0.25, 0.5, 0.75}, 4},
      {"five falls to one blast, and one later", &dead, 0.74, {0, 0.02, 0.05, 0.1, 0.2, 0.5}, 2},
      {"falls a third of a second apart: two at once at most", &dead, 0.74, {0, 0.3, 0.6, 0.9}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EffectRepeats repeats(kRate);
    int heard = 0;
    for (double s : c.starts) heard += repeats.admit(c.clip, at(s), at(c.length));
    EXPECT_EQ(heard, c.heard);
  }
}

TEST(EffectRepeats, EachEffectCountsApart) {
  const int shoot = 0, land = 0;
  EffectRepeats repeats(kRate);
  EXPECT_TRUE(repeats.admit(&shoot, 0, at(0.38)));
  EXPECT_TRUE(repeats.admit(&land, 0, at(0.26)));
  EXPECT_FALSE(repeats.admit(&land, at(0.05), at(0.26)));
  EXPECT_TRUE(repeats.admit(&shoot, at(0.26), at(0.38)));
}

}  // namespace
}  // namespace wl::test
