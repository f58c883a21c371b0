#pragma once
// A game run in the test process: the real assets and game classes, a memory store holding
// the given saved values, a fixed seed, and the headless script's commands.
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include "backends/headless/script.h"
#include "backends/offline_ads/offline_ads.h"
#include "engine/engine.h"
#include "engine/frame_pipeline.h"
#include "engine/memory_preference_store.h"
#include "game/game_classes.h"

namespace wl::test {

class GameRun {
public:
  using Saved = std::initializer_list<std::pair<const char*, int>>;

  /// `assets` names another assets folder, such as a copy lacking a template.
  explicit GameRun(Saved saved = {}, const std::string& scene = "Game", std::uint32_t seed = 1,
                   const std::string& assets = WULIN_ASSETS)
      : GameRun(memoryStore(saved), scene, seed, assets) {}
  /// A run on a store of the test's own, such as the file on disk.
  GameRun(std::unique_ptr<PreferenceStore> store, const std::string& scene, std::uint32_t seed = 1,
          const std::string& assets = WULIN_ASSETS)
      : engine_(config(std::move(store), seed, assets, ads_), registerGameClasses), pipeline_(engine_),
        script_(pipeline_, out_) {
    beforeOpeningScene(scene);
    engine_.openScene(scene);
  }

  Engine& engine() { return engine_; }
  /// The run's frames, its controls and the listeners of each frame.
  FramePipeline& pipeline() { return pipeline_; }
  /// Runs script lines, as a script file would.
  void run(const std::string& lines) {
    std::istringstream in(lines);
    for (auto& c : script_.parse(in, "test")) script_.run(c);
  }
  void frames(long n) { script_.runFrames(n); }
  /// Runs frames until `n` more fixed steps have run, or stops early when time stands still.
  void steps(long n) {
    const auto target = engine_.fixedSteps() + n;
    while (engine_.fixedSteps() < target && engine_.timeScale() > 0) script_.runFrames(1);
  }
  /// The live object at `path`, or nullptr.
  SceneObject* find(const std::string& path) {
    for (SceneObject* o : engine_.objectsInOrder())
      if (o->path() == path && !o->destroyed()) return o;
    return nullptr;
  }
  SceneObject& object(const std::string& path) {
    if (SceneObject* o = find(path)) return *o;
    throw std::runtime_error("no object at " + path);
  }
  template <class T> T& get(const std::string& path) {
    T* c = object(path).get<T>();
    if (!c) throw std::runtime_error("no such component on " + path);
    return *c;
  }
  std::vector<SceneObject*> tagged(const std::string& tag) {
    std::vector<SceneObject*> out;
    for (SceneObject* o : engine_.objectsInOrder())
      if (o->tag() == tag && !o->destroyed()) out.push_back(o);
    return out;
  }
  PreferenceStore& prefs() { return engine_.prefs(); }
  /// The run's offline ad services.
  ads::OfflineAds& ads() { return *ads_; }

private:
  static std::unique_ptr<PreferenceStore> memoryStore(Saved saved) {
    auto store = std::make_unique<MemoryPreferenceStore>();
    for (auto& [k, v] : saved) store->setInt(k, v);
    return store;
  }
  static EngineConfig config(std::unique_ptr<PreferenceStore> store, std::uint32_t seed, const std::string& assets,
                             ads::OfflineAds*& ads) {
    auto offline = std::make_unique<ads::OfflineAds>();
    ads = offline.get();
    return EngineConfig{assets, seed, std::move(store), std::move(offline)};
  }
  std::ostringstream out_;
  ads::OfflineAds* ads_ = nullptr;  // owned by the engine
  Engine engine_;
  FramePipeline pipeline_;
  ScriptRunner script_;
};

}  // namespace wl::test
