// Sound reaches the output the engine holds: the title's music starts with its scene, every
// button press taps, and both follow the game's sound switch; effects play beside the music.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio_output.h"
#include "hub/main.h"
#include "support/battle.h"

namespace wl::test {
namespace {

/// The sound device, as a list of what it was asked to play.
class RecordingOutput : public AudioOutput {
public:
  std::vector<std::string> played;  // "file" or "file (loop)"
  int stops = 0;
  void play(const void*, const std::string& file, bool loop, float) override {
    played.push_back(file + (loop ? " (loop)" : ""));
  }
  void stop(const void*) override { ++stops; }
  long count(const std::string& what) const { return std::count(played.begin(), played.end(), what); }
};

TEST(Audio, TheTitleMusicStartsWithItsSceneAndEveryPressTaps) {
  GameRun run({}, "Title");
  RecordingOutput out;
  run.engine().setAudio(&out);
  run.frames(2);
  EXPECT_EQ(out.count("sounds/bgm_title.ogg (loop)"), 1);
  run.run("click canvas/btn_menu\nframes 1\nclick canvas/ui_cg\nframes 1");
  EXPECT_EQ(out.count("sounds/tap.wav"), 2);
  run.engine().setAudio(nullptr);
}

TEST(Audio, TheSoundSwitchSilencesTheEnginesOwnSounds) {
  GameRun run({{"is_sound", 0}}, "Title");
  RecordingOutput out;
  run.engine().setAudio(&out);
  run.frames(2);
  run.run("click canvas/btn_menu\nframes 1");
  EXPECT_TRUE(out.played.empty()) << "the saved switch is off from the start";
  Main::is_sound = 1;
  run.run("click canvas/ui_cg\nframes 1");
  EXPECT_EQ(out.count("sounds/tap.wav"), 1);
  run.engine().setAudio(nullptr);
}

TEST(Audio, AStoredSwitchBeyondOffAndOnCountsAsTheNearerOfThem) {
  for (auto [stored, taps] : {std::pair{7, 1}, {-3, 0}}) {
    SCOPED_TRACE(stored);
    GameRun run({{"is_sound", stored}}, "Title");
    RecordingOutput out;
    run.engine().setAudio(&out);
    run.run("frames 2\nclick canvas/btn_menu\nframes 1");
    EXPECT_EQ(out.count("sounds/tap.wav"), taps);
    run.engine().setAudio(nullptr);
  }
}

TEST(Audio, TheBattlesEffectsPlayBesideItsMusicAndTheSettingsSwitchStopsIt) {
  GameRun run({{"first_game", 1}});
  RecordingOutput out;
  run.engine().setAudio(&out);
  run.frames(1);
  run.run("seconds 8");
  EXPECT_GE(out.count("sounds/shoot.wav"), 1) << "volleys are heard";
  run.run("click canvas/ui_layer/btn_set\nframes 1\nclick canvas/other_layer/set_layer/btn_sound\nframes 1");
  EXPECT_GE(out.stops, 1) << "sound off stops the music";
  run.engine().setAudio(nullptr);
}

TEST(Audio, TheEngineAndTheGameHearOneSwitchOnOnlyAtOne) {
  GameRun run({{"first_game", 1}});
  RecordingOutput out;
  run.engine().setAudio(&out);
  run.frames(1);
  run.run("set Main.is_sound 2\nseconds 4\nclick canvas/ui_layer/btn_set\nframes 1\nclick canvas/other_layer/set_layer/btn_close\nframes 1");
  EXPECT_EQ(out.count("sounds/shoot.wav") + out.count("sounds/tap.wav"), 0) << "2 is not on, for volleys and taps alike";
  run.run("set Main.is_sound 1\nseconds 4\nclick canvas/ui_layer/btn_set\nframes 1");
  EXPECT_GE(out.count("sounds/shoot.wav"), 1);
  EXPECT_EQ(out.count("sounds/tap.wav"), 1);
  const long music = out.count("sounds/bgm_battle.ogg (loop)");
  run.run("click canvas/other_layer/set_layer/btn_sound\nframes 1\nclick canvas/other_layer/set_layer/btn_sound\nframes 1");
  EXPECT_EQ(out.count("sounds/bgm_battle.ogg (loop)"), music + 1) << "sound on again restarts the music";
  run.engine().setAudio(nullptr);
}

}  // namespace
}  // namespace wl::test
