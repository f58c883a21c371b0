// A scripted hub run through the real binary and its saved store: opening skill 3 with
// exactly its price, then trying to learn it with nothing left.
#include <gtest/gtest.h>

#include "support/run_wulin.h"
#include "support/temp_dir.h"

namespace wl::test {
namespace {

// Seeds a store with the prefs command, plays a script in the headless binary, then reads the
// store back with prefs again. Each runWulin call is given the same data directory, which is all
// that carries values from one call to the next, so the final reads prove that the purchase
// reached the disk.
TEST(HubScript, OpeningSkillThreeWithTwoHundredPointsLeavesNothingToLearnWith) {
  TempDir tmp;
  const std::string data = (tmp.path() / "data").string();
  ASSERT_EQ(runWulin({"prefs", "set", "total_gold", "200", "--data-dir", data}, tmp.path()).exit, 0);
  const auto script = tmp.write("hub.script",
                                "frames 1\n"
                                "click canvas/skill_layer/btn_skill3\n"
                                "click canvas/btn_open\n"
                                "frames 1\n"
                                "dump\n"
                                "click canvas/btn_open\n"
                                "frames 1\n"
                                "dump\n");
  Outcome r = runWulin({"--headless", "--scene", "Main", "--script", script.string(), "--data-dir", data}, tmp.path());
  ASSERT_EQ(r.exit, 0) << r.err;
  const auto dumps = r.dumps();
  // One dump follows each click on the button: the first shows the opening, the second the refused
  // learning.
  ASSERT_EQ(dumps.size(), 2u);
  const auto* opened = objectAt(dumps[0], "canvas/other_layer/ts_layer/txt");
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ((*opened)["text"], "心包经 打通成功");
  EXPECT_EQ((*objectAt(dumps[0], "canvas/txt_money"))["text"], "0");
  // The opening took all 200 points, and the button already shows the 500 that learning costs.
  EXPECT_EQ((*objectAt(dumps[0], "canvas/btn_open/txt"))["text"], "500");
  const auto* shortage = objectAt(dumps[1], "canvas/other_layer/ts_layer2/txt");
  ASSERT_NE(shortage, nullptr);
  EXPECT_EQ((*shortage)["text"], "修为不足");
  EXPECT_EQ(runWulin({"prefs", "get", "role_skill_unlock3", "--data-dir", data}, tmp.path()).out, "1\n");
  // Still 0: the refused purchase took nothing.
  EXPECT_EQ(runWulin({"prefs", "get", "total_gold", "--data-dir", data}, tmp.path()).out, "0\n");
}

}  // namespace
}  // namespace wl::test
