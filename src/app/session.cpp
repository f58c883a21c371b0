#include "app/session.h"

#include <iostream>
#include <sstream>

#include "app/ad_commands.h"
#include "app/listed_key.h"
#include "backends/sqlite/preference_file.h"
#include "backends/sqlite/sqlite_preference_store.h"
#include "engine/game_input.h"
#include "engine/input_words.h"
#include "engine/log.h"
#include "engine/regular_file.h"
#include "game/game_classes.h"

namespace wl {

namespace {
constexpr long kAutoplayFrameLimit = 60L * 60 * 10;

// "saving K=V ..." just before a commit, "saved" once it is on disk: whatever kills the game
// after a "saved" line cannot take those values away.
void logCommit(const SqlitePreferenceStore::Pairs& writes, bool committed) {
  std::string line = committed ? "wulin: saved" : "wulin: saving";
  if (!committed)
    for (const auto& [key, value] : writes) line += " " + listedKey(key) + "=" + std::to_string(value);
  std::cerr << line + "\n" << std::flush;  // one write, so a kill cannot cut a line in two
}
}  // namespace

int runGuarded(const std::function<int()>& run) {
  // The run is over: the counts of repeated lines, then what ended it, last.
  auto ended = [](const std::string& why, int status) {
    logRepeatCounts();
    std::cerr << "wulin: " << why << '\n';
    return status;
  };
  try {
    return run();
  } catch (const LoadError& e) {
    return ended(e.what(), 1);
  } catch (const ScriptError& e) {
    return ended(e.what(), 1);
  } catch (const RecordingError& e) {
    return ended(e.what(), 2);
  } catch (const CannotReadScript& e) {
    return ended(e.what(), 2);
  } catch (const std::exception& e) {
    // A defect, not a bad file or script: say so and fail loudly.
    return ended(std::string("internal error: ") + e.what(), 70);
  }
}

Session::Session(const Options& o, const std::filesystem::path& assets, bool endless) : options_(o), endless_(endless) {
  std::optional<Recording> recording;
  if (o.replay) recording = Recording::read(*o.replay);
  std::unique_ptr<PreferenceStore> store;
  if (recording) {
    store = recordedProgress(*recording);
  } else {
    auto opened = openPreferenceStore(o.dataDir.value_or(defaultDataDir()));
    if (!opened.problem.empty()) std::cerr << "wulin: " << opened.problem << '\n';
    store = std::move(opened.store);
    if (auto* file = dynamic_cast<SqlitePreferenceStore*>(store.get()); file && o.logSaves) file->observeCommits(logCommit);
  }
  auto offlineAds = std::make_unique<ads::OfflineAds>();
  ads_ = offlineAds.get();
  if (o.adsFillRate) ads_->settings().fillRate = *o.adsFillRate;
  if (recording) {
    ads_->settings().fillRate = recording->fillRate;
    ads_->settings().loadSeconds = recording->loadSeconds;
  }
  engine_ = std::make_unique<Engine>(
      EngineConfig{assets, recording ? recording->seed : o.seed, std::move(store), std::move(offlineAds)},
      registerGameClasses);
  pipeline_ = std::make_unique<FramePipeline>(*engine_);
  // The advertisement's controls are input too, whoever uses them.
  GameInput& gameInput = engine_->input();
  ads_->screen().onControl = [&gameInput](const std::string& control) { gameInput.report({input::kAd, control}); };
  runner_ = std::make_unique<ScriptRunner>(*pipeline_, std::cout);
  ads::addAdScriptCommands(*runner_, *ads_);
  autoplay_ = std::make_unique<Autoplay>(*engine_, *ads_);
  autoplay_->setEnabled(o.autoplay);
  autoplay_->playBattles(o.battles.value_or(0));
  pipeline_->add(ListenerOrder::kAutoplay, *autoplay_);
  runner_->addCommand("autoplay", 1, 1, [this](const ScriptCommand& c) {
    if (c.words[1] != "on" && c.words[1] != "off") c.fail("autoplay takes on or off");
    autoplay_->setEnabled(c.words[1] == "on");
  });
  if (o.script) {
    FileProblem problem;
    const auto text = readFile(*o.script, problem);
    if (!text) throw CannotReadScript("cannot read script " + o.script->string() + " (" + problem.why + ")");
    std::istringstream in(*text);
    runner_->start(runner_->parse(in, o.script->string()));
    scripted_ = true;
  }
  if (o.battles) limit_ = o.frames.value_or(kAutoplayFrameLimit * *o.battles);
  else if (o.autoplay) limit_ = o.frames.value_or(kAutoplayFrameLimit);
  else limit_ = o.frames.value_or(0);
  const std::string scene = recording ? recording->scene : o.scene.value_or(engine_->project().start_scene);
  beforeOpeningScene(scene);
  try {
    engine_->openScene(scene);
  } catch (const LoadError& e) {
    if (!recording) throw;
    throw RecordingError(recording->at(1, std::string("its scene cannot be opened: ") + e.what()));
  }
  if (recording) {
    replayer_ = std::make_unique<Replayer>(std::move(*recording), *engine_, *runner_, *ads_);
    pipeline_->add(ListenerOrder::kReplayer, *replayer_);
  }
  if (o.record) {
    recorder_ = std::make_unique<Recorder>(*o.record, *engine_, *ads_);
    pipeline_->add(ListenerOrder::kRecorder, *recorder_);
  }
}

bool Session::frame() {
  if (!replayer_ && !scripted_) {
    if (!withinLimits()) return false;
    ++frames_;
  }
  return pipeline_->runFrame();
}

bool Session::withinLimits() const {
  // The whole game, battle after battle, until the last one's points are back in the hub.
  if (options_.battles) return frames_ < limit_ && !autoplay_->finished();
  // Played until the end panel shows the outcome (or the frame limit, ten minutes by default).
  if (options_.autoplay) return frames_ < limit_ && !autoplay_->endPanelShown() && autoplay_->stuck().empty();
  return (endless_ && !options_.frames) || frames_ < limit_;
}

void Session::finish() {
  logRepeatCounts();
  if (recorder_) recorder_->finish();
  if (replayer_) {
    std::cerr << "wulin: " << replayer_->summary() << '\n';
  } else if (scripted_) {
    // A script says itself what it wants to see.
  } else if (options_.battles) {
    if (!autoplay_->stuck().empty()) std::cerr << "wulin: autoplay stopped: " << autoplay_->stuck() << '\n';
    std::cerr << "wulin: autoplay played " << autoplay_->battlesPlayed() << " battle(s); " << autoplay_->standing() << '\n';
  } else if (options_.autoplay) {
    if (autoplay_->endPanelShown()) std::cerr << "wulin: the battle ended: " << autoplay_->battleOutcome() << '\n';
    if (!autoplay_->stuck().empty()) std::cerr << "wulin: autoplay stopped: " << autoplay_->stuck() << '\n';
  }
  if (options_.dump) runner_->dump();
  std::cerr << "wulin: ran " << engine_->frame() << " frames (" << engine_->fixedSteps() << " fixed steps in scene "
            << engine_->sceneName() << ", seed " << engine_->seed() << ")\n";
}

}  // namespace wl
