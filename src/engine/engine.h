#pragma once
// The running engine: owns the open scene, the assets, the physics, the preference store
// and the random source, and runs frames. One engine runs at a time; the game's free
// functions of platform/engine.h reach it through Engine::current().
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <map>
#include <string>
#include <vector>

#include "engine/ad_services.h"
#include "engine/assets.h"
#include "engine/audio_output.h"
#include "engine/hook_lists.h"
#include "engine/object_builder.h"
#include "platform/prefs.h"

namespace wl {

class PhysicsSystem;
class TweenRunner;
class Joystick;
class GameInput;
class Impact;
struct FieldInfo;

/// Calls `f` on `root` and every object below it, parents before children.
template <class F> void forEachInTree(SceneObject& root, F&& f) {
  f(root);
  for (auto& c : root.children()) forEachInTree(*c, f);
}

struct EngineConfig {
  std::filesystem::path assets;
  std::uint32_t seed = 1;
  std::unique_ptr<PreferenceStore> prefs;  ///< a memory store when none is given
  /// The ad services the game reaches through platform/ads.h; with none, each ad call stops
  /// its operation as a missing reference does.
  std::unique_ptr<ads::AdServices> ads;
};

class Engine {
public:
  /// Throws LoadError when the assets' settings do not load.
  Engine(EngineConfig config, std::function<void(Registry&)> registerClasses);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();

  Registry& registry() { return registry_; }
  Assets& assets() { return *assets_; }
  PreferenceStore& prefs() { return *prefs_; }
  const ProjectSettings& project() const { return assets_->project(); }

  /// Opens a scene at once (start-up and tests); throws LoadError for a bad scene file.
  void openScene(const std::string& name);
  /// One frame of `dt` seconds of real time: fixed steps, physics, reports, update, removal.
  /// Throws LoadError when the scene the game asked for does not load.
  void runFrame(float dt);

  // Services behind platform/engine.h.
  Template loadTemplate(const std::string& path);
  SceneObject& instantiate(const Template& t, Vec3 position, float rotation);
  void destroy(SceneObject& o, float delay);
  void requestScene(const std::string& name);
  bool sceneSwitchPending() const { return !pendingScene_.empty(); }
  const std::string& sceneName() const { return sceneName_; }
  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  float deltaTime() const { return deltaTime_; }
  /// The last frame's real (unscaled) length: controls keep working while time stands still.
  float frameTime() const { return frameTime_; }
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  std::mt19937& random() { return random_; }
  /// The random seed this run began with.
  std::uint32_t seed() const { return seed_; }
  std::uint64_t frame() const { return frame_; }
  std::uint64_t fixedSteps() const { return fixedSteps_; }
  TweenRunner& tweens() { return *tweens_; }
  PhysicsSystem& physics() { return *physics_; }
  /// The ad services, or nullptr; their events reach the game at the start of each frame.
  ads::AdServices* ads() { return ads_.get(); }

  /// Where audio sources play, or nullptr (silent); not owned. An output given while music
  /// is already playing (the scene opened first) starts that music, and hears the player's
  /// switches.
  AudioOutput* audio() const { return audio_; }
  void setAudio(AudioOutput* out);
  /// The player's own switches of music and effects, handed to the output now and later.
  void setHearing(Hearing hearing);
  Hearing hearing() const { return hearing_; }
  /// The project's sound switch is on (see ProjectSettings::sound_switch): the one test of
  /// it, behind platform/audio.h's soundOn() for the game.
  bool soundOn() const;
  /// Plays a clip by name on the engine's own behalf (taps), when sound is on.
  void playSound(const std::string& clip);

  /// Runs a call into game code; a Missing look-up stops it with one error line.
  template <class F> void guard(F&& call) {
    try {
      call();
    } catch (const Missing& e) {
      // Only a missing object, template, sprite or reference stops an operation quietly;
      // anything else is a defect and goes on up.
      logError(std::string("missing: ") + e.what());
    }
  }

  /// Sets a component's field from a script's text, where the engine takes it from then on;
  /// throws std::invalid_argument, the field untouched, for a value it cannot take.
  void setField(Component& c, const FieldInfo& field, const std::string& text);

  // Scene graph bookkeeping used by SceneObject.
  void reparent(SceneObject& o, SceneObject* parent);

  /// Changes whenever objects come, go or change parent.
  std::uint64_t structure() const { return structure_; }
  /// Every live object in draw order (depth-first, parents before children).
  std::vector<SceneObject*> objectsInOrder() const;
  /// The scene's joystick, or nullptr.
  Joystick* joystick() const;
  /// The one way input reaches the game, and where it is heard.
  GameInput& input() { return *input_; }
  /// How hits show on the screen: flashes, the shake, floating numbers (drawing only).
  Impact& impact() { return *impact_; }

private:
  void adopt(SceneObject& root);
  void runPendingStarts();
  void fixedStep();
  /// Calls one per-step hook on every started component that overrides it, in draw order,
  /// while its object is live. Objects made during the pass wait for the next one.
  void runHook(Component::Hook hook);
  /// The object and its subtree get no further calls; they go at the end of the frame.
  void markDestroyed(SceneObject& o);
  void removeDestroyed();
  void clearScene();
  /// The list holding the children of `parent`, or the roots.
  std::vector<std::unique_ptr<SceneObject>>& holder(SceneObject* parent);
  /// The tree changed: objects came, went or moved to another parent.
  void restructured() { ++structure_; }

  Registry registry_;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<ObjectBuilder> builder_;
  std::unique_ptr<PhysicsSystem> physics_;
  std::unique_ptr<TweenRunner> tweens_;
  std::unique_ptr<ads::AdServices> ads_;  // before the scene, which holds ad objects
  std::unique_ptr<GameInput> input_;
  std::unique_ptr<Impact> impact_;
  AudioOutput* audio_ = nullptr;
  Hearing hearing_;
  const FieldInfo* soundSwitch_ = nullptr;  // the project's sound switch, a static field
  std::mt19937 random_;
  std::uint32_t seed_ = 1;

  std::string sceneName_, pendingScene_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  // Components not started yet: those just made, and those waiting for their object to show.
  std::vector<Component*> fresh_, waiting_;
  std::uint64_t startsSawShown_ = 0;
  struct Doomed {
    SceneObject* object;
    float delay;
  };
  std::vector<Doomed> doomed_;
  /// Each template built once when first loaded, which checks it; clones copy it.
  std::map<const TemplateData*, ObjectBuilder::Prototype> prototypes_;
  int nextId_ = 1;
  float timeScale_ = 1, deltaTime_ = 0, frameTime_ = 1.f / 60;
  double accumulator_ = 0;
  int targetFrameRate_ = 60;
  std::uint64_t frame_ = 0, fixedSteps_ = 0;
  HookLists hooks_;
  std::uint64_t structure_ = 0;
  mutable Joystick* joystick_ = nullptr;
  mutable std::uint64_t joystickStructure_ = ~0ull;
};

}  // namespace wl
