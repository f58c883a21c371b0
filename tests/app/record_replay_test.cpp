// Recording a run with --record and playing it back with --replay, through the real binary.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/run_wulin.h"
#include "support/temp_dir.h"

namespace wl::test {
namespace {

// Records a run to a file, plays that file back in a second process and compares the final dumps,
// which must be equal. Playback gets only the recording, with no scene, seed or data folder, so
// whatever shaped the run has to be in the file: its first line holds the starting conditions and
// later lines hold input by frame. The other tests edit the file or write a broken one, and expect
// exit status 3 when the game drifts from the recording and 2 when a line cannot be used.
std::string read(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class RecordReplayTest : public ::testing::Test {
protected:
  TempDir dir;
  // Relies on dir being declared above it, since members are initialised in that order.
  std::filesystem::path recording = dir.path() / "run.rec";

  // Adds --dump so that the recorded run ends with a state to hold the replay against.
  Outcome record(std::vector<std::string> args) {
    args.insert(args.end(), {"--headless", "--data-dir", (dir.path() / "data").string(), "--record", recording.string(),
                             "--dump"});
    return runWulin(args, dir.path());
  }
  Outcome replay(const std::filesystem::path& file) {
    return runWulin({"--headless", "--replay", file.string(), "--dump"}, dir.path());
  }
};

TEST_F(RecordReplayTest, AnAutoplayBattleReplaysToTheSameState) {
  const Outcome recorded = record({"--scene", "Game", "--autoplay", "--seed", "5", "--frames", "420"});
  ASSERT_EQ(recorded.exit, 0) << recorded.err;
  const Outcome replayed = replay(recording);
  EXPECT_EQ(replayed.exit, 0) << replayed.err;
  // Equal final dumps could hide a replay that checked nothing on the way, so the number of checks
  // and frames is part of the expectation.
  EXPECT_NE(replayed.err.find("the replay matches the recording: 8 checks over 420 frames"), std::string::npos)
      << replayed.err;
  ASSERT_EQ(replayed.dumps().size(), 1u);
  EXPECT_EQ(replayed.dumps()[0], recorded.dumps()[0]);
}

TEST_F(RecordReplayTest, AScriptsInputAndChangesReplay) {
  // Saved progress to start from, a tap, the joystick, a field set, a clone and the ads' settings.
  runWulin({"prefs", "set", "first_game", "1", "--data-dir", (dir.path() / "data").string()}, dir.path());
  const auto script = dir.write("run.txt",
                                "frames 30\nstick 1 0\nframes 40\nrelease\nset Main.role_hp 3\n"
                                "spawn Pre/enemy2 1 -2 sp_layer\nads empty\nframes 60\n"
                                "click canvas/ui_layer/btn_set\nframes 10\n");
  const Outcome recorded = record({"--scene", "Game", "--script", script.string()});
  ASSERT_EQ(recorded.exit, 0) << recorded.err;
  const std::string text = read(recording);
  // Looks for each kind of input in the file itself, because a lost input that happened not to
  // change the final state would go unnoticed in the dumps. The click is stored as a press, and
  // "ads empty" as ad-settings.
  for (const char* input : {"\"stick\"", "\"release\"", "\"press\"", "\"script\",\"set\"", "\"script\",\"spawn\"",
                            "\"ad-settings\""})
    EXPECT_NE(text.find(input), std::string::npos) << input;
  const Outcome replayed = replay(recording);
  EXPECT_EQ(replayed.exit, 0) << replayed.err;
  ASSERT_EQ(replayed.dumps().size(), 1u);
  EXPECT_EQ(replayed.dumps()[0], recorded.dumps()[0]);
}

TEST_F(RecordReplayTest, AChangedInputStopsAtTheFirstSecondThatDiffers) {
  ASSERT_EQ(record({"--scene", "Game", "--autoplay", "--seed", "3", "--frames", "400"}).exit, 0);
  // The hero is walked the other way for the frames 292 to 299 of the recording.
  std::istringstream lines(read(recording));
  std::ofstream changed(dir.path() / "changed.rec");
  int turned = 0;
  for (std::string line; std::getline(lines, line);) {
    const auto frame = line.find("{\"frame\":");
    // The prefix {"frame": is 9 characters long, so the number starts at index 9 and stoi stops at
    // the comma after it. A line that starts otherwise, such as the first, gets -1 and is copied
    // unchanged.
    const int f = frame == 0 ? std::stoi(line.substr(9)) : -1;
    if (f >= 292 && f < 300 && line.find("\"stick\"") != std::string::npos) {
      // Hexadecimal floats: 0x1p+0 is 1 and 0x0p+0 is 0. This notation writes a float exactly,
      // with no decimal rounding.
      line = "{\"frame\":" + std::to_string(f) + ",\"input\":[\"stick\",\"0x1p+0\",\"0x0p+0\"]}";
      ++turned;
    }
    changed << line << '\n';
  }
  // Flushes the rest of the text to disk; the replay would otherwise read a file that may be cut
  // short.
  changed.close();
  // If no stick line fell into those frames, the file would equal the original and the test would
  // show nothing.
  ASSERT_GT(turned, 0);
  const Outcome replayed = replay(dir.path() / "changed.rec");
  EXPECT_EQ(replayed.exit, 3);
  // The input changes from frame 292 on, but the state is compared only at intervals, so the
  // difference is reported at the next check, frame 300.
  EXPECT_NE(replayed.err.find("differs from the recording at frame 300: object #10 'sp_layer/role' differs"),
            std::string::npos)
      << replayed.err;
}

TEST_F(RecordReplayTest, ABrokenRecordingIsReportedWithItsLine) {
  // Valid JSON, but without the scene, ads, prefs and globals that a complete first line has.
  const auto bad = dir.write("bad.rec", "{\"recording\":1,\"seed\":1}\n");
  const Outcome replayed = replay(bad);
  EXPECT_EQ(replayed.exit, 2);
  EXPECT_NE(replayed.err.find("bad.rec:1:"), std::string::npos) << replayed.err;
  EXPECT_EQ(runWulin({"--headless", "--replay", bad.string(), "--autoplay"}, dir.path()).exit, 2);
}

TEST_F(RecordReplayTest, ANumberBeyondItsTypeIsReportedWithItsLine) {
  // The valid fields shared by the rows that go wrong only in prefs, and by the complete first
  // line further down.
  const std::string head = R"("seed": 1, "scene": "Game", "ads": {"fill_rate": 1, "load_seconds": 0}, "globals": [])";
  // 1e300 is legal JSON but fits no integer type, and a seed of -1 is refused for its sign.
  // 4294967296 is 2 to the power 32, which would turn into 0 if it were simply cut to 32 bits.
  const std::string firstLines[] = {
      R"({"recording": 1e300})",
      R"({"recording": 1, "seed": 1e300, "scene": "Game", "ads": {"fill_rate": 1, "load_seconds": 0}, "prefs": {}, "globals": []})",
      R"({"recording": 1, "seed": -1, "scene": "Game", "ads": {"fill_rate": 1, "load_seconds": 0}, "prefs": {}, "globals": []})",
      R"({"recording": 1, )" + head + R"(, "prefs": {"total_gold": 1e300}})",
      R"({"recording": 1, )" + head + R"(, "prefs": {"total_gold": 4294967296}})"};
  for (const std::string& first : firstLines) {
    const auto bad = dir.write("bad.rec", first + "\n");
    const Outcome replayed = replay(bad);
    EXPECT_EQ(replayed.exit, 2) << first;
    EXPECT_NE(replayed.err.find("bad.rec:1:"), std::string::npos) << replayed.err;
  }
  const auto lateFrame = dir.write("bad.rec", R"({"recording": 1, )" + head + R"(, "prefs": {}})" + "\n" +
                                                  R"({"frame": 1e300, "input": []})" + "\n");
  EXPECT_NE(replay(lateFrame).err.find("bad.rec:2:"), std::string::npos);
}

}  // namespace
}  // namespace wl::test
