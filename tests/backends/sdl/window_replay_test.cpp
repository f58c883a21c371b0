// Drawing changes nothing the rules see: a battle recorded headless, where nothing is drawn,
// replays in the window, which draws every frame with its flashes, shakes and floating numbers,
// and its digests match the recording's second by second.
#include <gtest/gtest.h>

#include "support/run_wulin.h"
#include "support/temp_dir.h"

namespace wl::test {
namespace {

struct Recorded {
  const char* what;
  std::vector<std::string> saved;  ///< KEY=VALUE
  const char* frames;
};

TEST(WindowReplay, ABattleRecordedHeadlessReplaysInTheWindowAndMatches) {
  const Recorded battles[] = {
      {"level 7's waves, where enemies explode and the hero falls",
       {"first_game=1", "game_gk_index=6", "role_skill_unlock1=1", "role_skill_unlock3=1", "role_skill_unlock4=1",
        "role_skill_lv4=1"},
       "960"},
      {"level 10's boss under seven arrows, to its fall",
       {"first_game=1", "game_gk_index=9", "role_skill_unlock1=1", "role_skill_unlock2=1", "role_skill_unlock3=1",
        "role_skill_unlock4=1", "role_skill_unlock5=1", "role_skill_unlock6=1"},
       "360"},
  };
  for (const Recorded& b : battles) {
    TempDir dir;
    const std::string data = (dir.path() / "data").string(), recording = (dir.path() / "battle.rec").string();
    for (const std::string& kv : b.saved) {
      const auto eq = kv.find('=');
      ASSERT_EQ(runWulin({"prefs", "set", kv.substr(0, eq), kv.substr(eq + 1), "--data-dir", data}, dir.path()).exit, 0);
    }
    const Outcome recorded = runWulin({"--headless", "--scene", "Game", "--autoplay", "--seed", "3", "--frames", b.frames,
                                       "--record", recording, "--data-dir", data}, dir.path());
    ASSERT_EQ(recorded.exit, 0) << b.what << ": " << recorded.err;
    const Outcome replayed =
        runWulin({"--replay", recording, "--unpaced", "--window", "360x640", "--data-dir", data}, dir.path());
    EXPECT_EQ(replayed.exit, 0) << b.what << ": " << replayed.err;
    EXPECT_NE(replayed.err.find("the replay matches the recording"), std::string::npos) << b.what << ": " << replayed.err;
    EXPECT_EQ(replayed.err.find("no display"), std::string::npos) << b.what << ": it ran in the window";
  }
}

}  // namespace
}  // namespace wl::test
