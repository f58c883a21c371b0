/*
 * Drives an engine from a Recording and looks for the first point where the two part. The
 * constructor dry-runs the inputs through apply(), so a malformed line fails before the first
 * frame, then compares the opening state. From then on beforeFrame() feeds in the inputs due at
 * the engine's frame and afterFrame() compares the digest due there. Two cursors walk the inputs
 * and checks forward, and divergence_ ends the replay once it is set.
 */
#include "app/replayer.h"

#include "app/ad_commands.h"
#include "engine/game_input.h"
#include "engine/input_words.h"
#include "engine/memory_preference_store.h"
#include "engine/text_values.h"
#include "platform/joystick.h"

namespace wl {

namespace {

using AdControl = bool (ads::AdScreen::*)(std::string& why);

/// A recorded control of the shown advertisement, by the name the ad screen reports.
AdControl adControl(const std::string& name) {
  // Returns a member pointer and calls nothing, so a dry run can test the name without touching
  // the advertisement.
  if (name == "watch") return &ads::AdScreen::watchToEnd;
  if (name == "close") return &ads::AdScreen::close;
  if (name == "skip") return &ads::AdScreen::skip;
  if (name == "finish") return &ads::AdScreen::finish;
  if (name == "fail") return &ads::AdScreen::fail;
  throw std::invalid_argument("no advertisement control " + codec::quote(name));
}

}  // namespace

std::unique_ptr<PreferenceStore> recordedProgress(const Recording& r) {
  auto store = std::make_unique<MemoryPreferenceStore>();
  // Session gives this store to the engine before opening the scene, so the game starts from the
  // recorded values.
  for (auto& [key, value] : r.prefs) store->setInt(key, value);
  return store;
}

Replayer::Replayer(Recording recording, Engine& engine, ScriptRunner& runner, ads::OfflineAds& ads)
    : recording_(std::move(recording)), engine_(engine), runner_(runner), ads_(ads) {
  for (const auto& recorded : recording_.inputs) {
    try {
      apply(recorded, Mode::kCheck);
    } catch (const std::invalid_argument& e) {
      // These exceptions carry no place, so the file and line are added here.
      throw RecordingError(recording_.at(recorded.line, e.what()));
    } catch (const ScriptError& e) {
      throw RecordingError(e.what());  // it names the file and line already
    }
  }
  afterFrame();  // the state as the first scene opened
}

bool Replayer::beforeFrame() {
  if (!going()) return false;
  // File order is kept among inputs of one frame, and the first one that does not fit stops those
  // after it.
  while (divergence_.empty() && nextInput_ < recording_.inputs.size() &&
         recording_.inputs[nextInput_].frame == engine_.frame())
    apply(recording_.inputs[nextInput_++], Mode::kApply);
  // True even if an input above has just diverged; going() is false at the next call.
  return true;
}

void Replayer::afterFrame() {
  while (nextCheck_ < recording_.checks.size() && recording_.checks[nextCheck_].frame < engine_.frame()) ++nextCheck_;
  // Many frames have no check: with checks at 60 and 120, frame 61 returns here.
  if (!divergence_.empty() || nextCheck_ == recording_.checks.size() ||
      recording_.checks[nextCheck_].frame != engine_.frame())
    return;
  // The recorded side was folded when written, so the live digest is folded before comparing.
  const std::string what = firstDifference(recording_.checks[nextCheck_++].digest, folded(digestState(engine_)));
  ++checked_;
  if (!what.empty()) differ(what);
}

void Replayer::differ(const std::string& what) {
  // Later differences usually follow from the first, so that one is kept.
  if (divergence_.empty()) divergence_ = "frame " + std::to_string(engine_.frame()) + ": " + what;
}

// Both id and path must match, so a replay that has drifted stops here and does not act on another
// object. A null result means differ() has been called.
SceneObject* Replayer::objectOf(const std::string& id, const std::string& path) {
  for (SceneObject* o : engine_.objectsInOrder())
    if (!o->destroyed() && std::to_string(o->id()) == id) {
      if (o->path() == path) return o;
      differ("the recorded input on #" + id + " '" + path + "' finds '" + o->path() + "' there");
      return nullptr;
    }
  differ("the recorded input on #" + id + " '" + path + "' finds no such object");
  return nullptr;
}

// Each kind checks its word count first, as the lambdas index words directly, then reads its
// values, and only then returns if this is a dry run.
void Replayer::apply(const Recording::Input& recorded, Mode mode) {
  const std::vector<std::string>& w = recorded.words;
  const std::string& kind = w.at(0);
  // `n` includes the kind itself, the message does not: a press with one word after it "has 1
  // word(s), not 2".
  auto need = [&](std::size_t n) {
    if (w.size() != n)
      throw std::invalid_argument("a recorded '" + kind + "' has " + std::to_string(w.size() - 1) + " word(s), not " +
                                  std::to_string(n - 1));
  };
  auto number = [&](std::size_t i) { return input::exactFloat(w[i]); };
  // The parsed number is dropped, since objectOf() compares ids as text.
  auto id = [&] { codec::parseInt(w[1]); };
  GameInput& game = engine_.input();
  const bool act = mode == Mode::kApply;
  std::string why;
  if (kind == input::kStick || kind == input::kRelease) {
    need(kind == input::kStick ? 3 : 1);
    const float x = kind == input::kStick ? number(1) : 0, y = kind == input::kStick ? number(2) : 0;
    if (!act) return;
    Joystick* j = engine_.joystick();
    if (!j) return differ("a recorded joystick input finds no joystick");
    if (kind == input::kStick) game.drag(*j, x, y);
    else game.release(*j);
  } else if (kind == input::kPress) {
    need(3);
    id();
    if (!act) return;
    if (SceneObject* o = objectOf(w[1], w[2]); o && !game.press(*o, why))
      differ("the recorded press of '" + w[2] + "' is refused: " + why);
  } else if (kind == input::kPlace) {
    need(6);
    id();
    const Vec3 p{number(3), number(4), number(5)};
    if (!act) return;
    if (SceneObject* o = objectOf(w[1], w[2])) game.place(*o, p);
  } else if (kind == input::kAd) {
    need(2);
    const AdControl control = adControl(w[1]);
    // `act` comes first, so a dry run looks the control up without using it.
    if (act && !(ads_.screen().*control)(why)) differ("the recorded ad control '" + w[1] + "' is refused: " + why);
  } else if (kind == input::kAdSettings) {
    need(3);
    const float fill = number(1), delay = number(2);
    // The same limits the reader sets for the header's ad values.
    if (fill < 0 || fill > 1 || delay < 0) throw std::invalid_argument("ad settings no run has");
    if (!act) return;
    ads_.settings().fillRate = fill;
    ads_.settings().loadSeconds = delay;
    ads::reportAdSettings(game, ads_);
  } else if (kind == input::kScript) {
    // Carries the recording's own file and line, so a script error points there.
    const ScriptCommand c{recording_.file, recorded.line, std::vector<std::string>(w.begin() + 1, w.end())};
    runner_.check(c);
    if (!runner_.changesTheGame(c)) c.fail("a recorded script command is a set, call or spawn");
    if (!act) return;
    try {
      runner_.run(c);
    } catch (const ScriptError& e) {
      differ(e.what());  // it ran when recorded: this run has gone another way
    }
  } else {
    throw std::invalid_argument("unknown recorded input " + codec::quote(kind));
  }
}

std::string Replayer::summary() const {
  if (!divergence_.empty()) return "the replay differs from the recording at " + divergence_;
  // A run of 150 frames gives 4 checks: 0, 60, 120 and 150.
  std::string s = "the replay matches the recording: " + std::to_string(checked_) + " checks over " +
                  std::to_string(engine_.frame()) + " frames";
  if (!recording_.complete) s += " (the recording breaks off there)";
  return s;
}

}  // namespace wl
