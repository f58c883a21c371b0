// The sound a player hears, recorded where it leaves the game: sessions played through the
// real mixer into SDL's disk audio driver. The game's frames run in step with the mixer (from
// its post-mix effect, each buffer after the frames that start before it ends), so a session
// is recorded as it sounds in real time, in a fraction of the time.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "app/session.h"
#include "backends/sdl/mixer_output.h"
#include "backends/sqlite/preference_file.h"
#include "hub/saved_progress.h"
#include "support/temp_dir.h"

namespace wl::test {
namespace {

constexpr int kRate = 44100, kFrameRate = 60, kSpeakers = 2;
constexpr long kBusyFrames = 3L * 60 * kFrameRate;

/// Counts what the game asks the real output to play, and passes everything on.
class CountingOutput : public AudioOutput {
public:
  explicit CountingOutput(AudioOutput& out) : out_(out) {}
  std::map<std::string, int> played;
  void play(const void* source, const std::string& file, bool loop, float volume) override {
    ++played[file];
    out_.play(source, file, loop, volume);
  }
  void stop(const void* source) override { out_.stop(source); }
  void hear(Hearing hearing) override { out_.hear(hearing); }

private:
  AudioOutput& out_;
};

/// Runs the session's frames on the mixer's thread, after each buffer is mixed (and before
/// the limiter sees it): every frame that starts before the next buffer ends. Keeps the loudest
/// sample of each 10 ms of the mix as the limiter receives it.
class Lockstep {
public:
  using BeforeFrame = std::function<void(long frame)>;
  Lockstep(Session& session, long frames, BeforeFrame beforeFrame)
      : session_(session), frames_(frames), beforeFrame_(std::move(beforeFrame)) {}
  static void afterBuffer(int, void* stream, int bytes, void* self) {
    static_cast<Lockstep*>(self)->advance(static_cast<const float*>(stream), bytes / int(sizeof(float)) / kSpeakers);
  }
  void waitUntilDone() {
    std::unique_lock lock(mutex_);
    doneChanged_.wait(lock, [this] { return done_; });
  }
  /// The loudest sample of each 10 ms of the mix before the limiter.
  const std::vector<float>& mixedPeaks() const { return peaks_; }

private:
  void advance(const float* mixed, int frames) {
    if (done_) return;
    for (int i = 0; i < frames * kSpeakers; ++i, ++blockFill_) {
      if (blockFill_ % (kRate / 100 * kSpeakers) == 0) peaks_.push_back(0);
      peaks_.back() = std::max(peaks_.back(), std::abs(mixed[i]));
    }
    mixed_ += frames;
    while (!done_ && ran_ * kRate < (mixed_ + frames) * kFrameRate) {
      if (beforeFrame_) beforeFrame_(ran_);
      if (ran_ == frames_ || !session_.frame()) {
        std::lock_guard lock(mutex_);
        done_ = true;
        doneChanged_.notify_all();
      }
      ++ran_;
    }
  }
  Session& session_;
  long frames_, mixed_ = 0, ran_ = 0, blockFill_ = 0;
  BeforeFrame beforeFrame_;
  std::vector<float> peaks_;
  bool done_ = false;
  std::mutex mutex_;
  std::condition_variable doneChanged_;
};

struct Recorded {
  std::vector<float> samples;  // interleaved stereo, full scale at 1
  std::vector<float> mixedPeaks;
  std::map<std::string, int> played;
  /// The loudest sample between two moments, in seconds from the start.
  float peak(double from, double to) const {
    const auto at = [this](double s) { return std::min(samples.size(), static_cast<std::size_t>(s * kRate) * kSpeakers); };
    float p = 0;
    for (std::size_t i = at(from); i < at(to); ++i) p = std::max(p, std::abs(samples[i]));
    return p;
  }
};

/// How fast the disk driver writes: as fast as the frames allow (the lockstep paces the game), or
/// at the sound's own speed, for recordings read at given moments. The device plays from the
/// moment it opens, before the lockstep is in place; unpaced, a busy machine can let it write
/// seconds of that lead-in while the session is set up, and every moment read from the file
/// would come that much late. In real time the lead-in is the few milliseconds the set-up takes.
enum class Pace { Unpaced, RealTime };

/// Plays `o` for `frames` frames through the real mixer into the disk audio driver.
Recorded record(const TempDir& dir, Options o, long frames, Pace pace, Lockstep::BeforeFrame beforeFrame = {}) {
  const auto file = dir.path() / "session.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  if (pace == Pace::Unpaced)
    setenv("SDL_DISKAUDIODELAY", "0", 1);
  else
    unsetenv("SDL_DISKAUDIODELAY");  // the driver's own: one buffer's length
  o.dataDir = dir.path();
  o.frames = frames;
  Recorded r;
  {
    MediaFiles media(WULIN_MEDIA);
    Session session(o, WULIN_ASSETS, false);
    auto mixer = MixerOutput::open(media);
    if (!mixer) throw std::runtime_error("no disk audio device");
    CountingOutput counting(*mixer);
    session.engine().setAudio(&counting);
    Lockstep lockstep(session, frames, std::move(beforeFrame));
    Mix_RegisterEffect(MIX_CHANNEL_POST, &Lockstep::afterBuffer, nullptr, &lockstep);
    lockstep.waitUntilDone();
    Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
    session.engine().setAudio(nullptr);
    r.played = counting.played;
    r.mixedPeaks = lockstep.mixedPeaks();
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  r.samples.resize(bytes.size() / sizeof(float));
  std::memcpy(r.samples.data(), bytes.data(), r.samples.size() * sizeof(float));
  return r;
}

/// Progress that makes battles loud: the six arrow skills (seven piercing arrows a volley),
/// four hearts, pickups unlocked, points to spend, and a level full of enemies.
void busyProgress(const std::filesystem::path& dir) {
  auto store = openPreferenceStore(dir).store;
  store->setInt(savedKey("cg_state"), 1);
  store->setInt(savedKey("first_game"), 1);
  store->setInt(savedKey("game_gk_index"), 6);
  store->setInt(savedKey("total_gold"), 2000);
  for (int s = 1; s <= 6; ++s) {
    store->setInt(savedKey("role_skill_unlock", s), 1);
    store->setInt(savedKey("role_skill_lv", s), 1);
  }
  store->setInt(savedKey("role_skill_lv", 0), 3);
  store->setInt(savedKey("role_max_hp"), 4);
  for (int i = 0; i < 3; ++i) store->setInt(savedKey("item_is_open", i), 1);
}

TEST(MixSession, ABusyThreeMinuteSessionNeverClipsAndTheLimiterSeldomWorks) {
  TempDir dir;
  busyProgress(dir.path());
  Options o;
  o.autoplay = true;
  o.battles = 6;  // the hub, its purchases and battles, one after another, for the three minutes
  const Recorded r = record(dir, o, kBusyFrames, Pace::Unpaced);

  // It was a busy one: volleys with their landings, falls, pickups, the end of battles.
  const auto played = [&r](const char* file) { return r.played.count(file) ? r.played.at(file) : 0; };
  EXPECT_GE(played("sounds/shoot.wav"), 100);
  EXPECT_GE(played("sounds/land.wav"), 500);
  EXPECT_GE(played("sounds/dead.wav"), 150);
  EXPECT_GE(played("sounds/item.wav"), 5);
  EXPECT_GE(played("sounds/win.wav") + played("sounds/lose.wav"), 2);
  ASSERT_GE(r.samples.size(), static_cast<std::size_t>(kBusyFrames * kRate / kFrameRate * kSpeakers));

  const long clipped = std::count_if(r.samples.begin(), r.samples.end(), [](float s) { return std::abs(s) >= 1; });
  EXPECT_EQ(clipped, 0);
  EXPECT_LE(r.peak(0, 1e9), MixerOutput::kCeiling);
  // The levels leave the mix its headroom: the limiter is a safety net for rare pile-ups, not
  // a squeeze on every battle.
  const long over = std::count_if(r.mixedPeaks.begin(), r.mixedPeaks.end(), [](float p) { return p > MixerOutput::kCeiling; });
  EXPECT_LT(over, static_cast<long>(r.mixedPeaks.size() / 100)) << over << " of " << r.mixedPeaks.size() << " 10 ms blocks";
}

// The window opens its sound device once the first scene is open: whichever it is, its music is
// heard (with the player's effects switched off, the music is all there is to hear).
TEST(MixSession, EveryFirstSceneIsHeardWithItsMusic) {
  for (const char* scene : {"Title", "Main", "Game"}) {
    SCOPED_TRACE(scene);
    TempDir dir;
    openPreferenceStore(dir.path()).store->setInt(savedKey("effects_on"), 0);
    Options o;
    o.scene = scene;
    EXPECT_GT(record(dir, o, 2 * kFrameRate, Pace::RealTime).peak(0.5, 2), 0.05f);
  }
}

// Each of the player's switches silences its part at once, on any screen: effects off are
// not heard, music off goes on unheard and comes back at once where it would be.
TEST(MixSession, ThePlayersSwitchesSilenceTheMusicAndTheEffects) {
  TempDir dir;
  Options o;
  o.scene = "Title";
  const Recorded r = record(dir, o, 3 * kFrameRate, Pace::RealTime, [](long frame) {
    const auto at = [frame](double seconds) { return frame == std::lround(seconds * kFrameRate); };
    if (at(0)) setHearing({.music = false, .effects = false});
    if (at(0.5) || at(1.5)) Engine::current().playSound("tap");
    if (at(1)) setHearing({.music = false, .effects = true});
    if (at(2)) setHearing({.music = true, .effects = true});
  });
  EXPECT_EQ(r.peak(0.1, 1.4), 0.f) << "the title's music and a tap, both switched off";
  EXPECT_GT(r.peak(1.5, 1.7), 0.01f) << "the tap, with effects on";
  EXPECT_EQ(r.peak(1.75, 1.95), 0.f) << "the music still off";
  EXPECT_GT(r.peak(2.1, 3.0), 0.05f) << "and on again";
}

}  // namespace
}  // namespace wl::test
