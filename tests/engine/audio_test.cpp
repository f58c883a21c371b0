// Sound reaches the output the engine holds: each scene's music, whichever scene the run starts
// in, every button press taps, arrows land, and all of it follows the game's sound switch;
// the player's own switches reach the output on every screen. None of it changes what the
// rules see.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio_output.h"
#include "engine/dump.h"
#include "hub/main.h"
#include "support/battle.h"

namespace wl::test {
namespace {

/// The sound device, as a list of what it was asked to play.
class RecordingOutput : public AudioOutput {
public:
  std::vector<std::string> played;  // "file" or "file (loop)"
  std::vector<Hearing> heard;
  int stops = 0;
  void play(const void*, const std::string& file, bool loop, float) override {
    played.push_back(file + (loop ? " (loop)" : ""));
  }
  void stop(const void*) override { ++stops; }
  void hear(Hearing h) override { heard.push_back(h); }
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

// The window opens its sound device once the first scene is open, as here: the music that
// scene started before there was a device is heard all the same, and only once.
TEST(Audio, EveryStartSceneHasItsMusic) {
  const struct {
    const char* scene;
    const char* music;
  } cases[] = {{"Title", "sounds/bgm_title.ogg (loop)"},
               {"Main", "sounds/bgm_hub.ogg (loop)"},
               {"Game", "sounds/bgm_battle.ogg (loop)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    GameRun run({{"first_game", 1}}, c.scene);
    RecordingOutput out;
    run.engine().setAudio(&out);
    run.frames(3);
    EXPECT_EQ(out.count(c.music), 1);
    ASSERT_FALSE(out.played.empty());
    EXPECT_EQ(out.played.front(), c.music) << "the music comes first";
    run.engine().setAudio(nullptr);
  }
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

TEST(Audio, TheBattlesEffectsPlayBesideItsMusicAndArrowsLand) {
  GameRun run({{"first_game", 1}});
  RecordingOutput out;
  run.engine().setAudio(&out);
  run.run("seconds 8");
  EXPECT_EQ(out.count("sounds/bgm_battle.ogg (loop)"), 1);
  EXPECT_GE(out.count("sounds/shoot.wav"), 1) << "volleys are heard";
  EXPECT_GE(out.count("sounds/land.wav"), 1) << "arrows are heard striking";
  run.engine().setAudio(nullptr);
}

// The arrows' landing is played without an audio source of the scene, and no sound played
// leaves a trace in the state: a battle heard and the same battle unheard dump alike.
TEST(Audio, ABattleHeardDumpsAsTheSameBattleUnheard) {
  const auto play = [](bool heard) {
    GameRun run({{"first_game", 1}, {"role_skill_unlock1", 1}, {"role_skill_unlock5", 1}, {"role_skill_lv5", 1}}, "Game", 7);
    RecordingOutput out;
    if (heard) run.engine().setAudio(&out);
    run.run("seconds 40");
    if (heard) {
      EXPECT_GE(out.count("sounds/land.wav"), 10);
    }
    run.engine().setAudio(nullptr);
    return dumpState(run.engine()).dump();
  };
  EXPECT_TRUE(play(true) == play(false));
}

TEST(Audio, ThePlayersSwitchesReachTheOutputFromTheStoreAndFromTheSettingsPanel) {
  GameRun run({{"first_game", 1}, {"effects_on", 0}});
  RecordingOutput out;
  run.engine().setAudio(&out);
  ASSERT_FALSE(out.heard.empty()) << "an output is told the switches as it is given";
  EXPECT_EQ(out.heard.back(), (Hearing{.music = true, .effects = false}));
  run.run("frames 1\nclick canvas/ui_layer/btn_set\nframes 1\nclick canvas/other_layer/set_layer/btn_music\nframes 1");
  EXPECT_EQ(out.heard.back(), (Hearing{.music = false, .effects = false}));
  run.run("click canvas/other_layer/set_layer/btn_effects\nframes 1");
  EXPECT_EQ(out.heard.back(), (Hearing{.music = false, .effects = true}));
  EXPECT_EQ(run.prefs().getInt("music_on", -1), 0);
  EXPECT_EQ(run.prefs().getInt("effects_on", -1), 1);
  EXPECT_EQ(Main::is_sound, 1) << "the game's own switch keeps its rules";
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
  run.engine().setAudio(nullptr);
}

}  // namespace
}  // namespace wl::test
