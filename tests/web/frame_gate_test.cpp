// Which display frames run a game frame: 60 game frames a second whatever the display does.
#include <gtest/gtest.h>

#include "web/frame_gate.h"

namespace wl {
namespace {

struct Display {
  const char* name;
  double hz;
  double jitterMs;  ///< each frame alternately this much late and early
  int expectedPerSecond;
};
void PrintTo(const Display& d, std::ostream* os) { *os << d.name; }

class FrameGateTest : public testing::TestWithParam<Display> {};

TEST_P(FrameGateTest, RunsSixtyGameFramesASecondOrOnePerDisplayFrame) {
  const Display d = GetParam();
  FrameGate gate;
  int run = 0;
  const int frames = static_cast<int>(d.hz * 10);
  for (int i = 0; i < frames; ++i) run += gate.open(1000.0 + i * 1000.0 / d.hz + (i % 2 ? d.jitterMs : -d.jitterMs));
  EXPECT_NEAR(run / 10.0, d.expectedPerSecond, 1);
}

INSTANTIATE_TEST_SUITE_P(Displays, FrameGateTest,
                         testing::Values(Display{"Steady60Hz", 60, 0, 60}, Display{"Jittery60Hz", 60, 2.5, 60},
                                         Display{"Steady120Hz", 120, 0, 60}, Display{"Jittery120Hz", 120, 1.5, 60},
                                         Display{"Steady144Hz", 144, 0, 60}, Display{"Slow30Hz", 30, 0, 30},
                                         Display{"Steady90Hz", 90, 0, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrameGate, AfterAPauseTheNextDisplayFrameRunsAndTheRhythmHolds) {
  FrameGate gate;
  for (int i = 0; i < 8; ++i) gate.open(i * 1000.0 / 120);
  // Ten seconds hidden: no catching up, one frame at once, then every other 120 Hz frame.
  const double back = 10'000;
  EXPECT_TRUE(gate.open(back));
  EXPECT_FALSE(gate.open(back + 1000.0 / 120));
  EXPECT_TRUE(gate.open(back + 2000.0 / 120));
}

}  // namespace
}  // namespace wl
