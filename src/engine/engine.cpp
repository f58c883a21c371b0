#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

#include "engine/fields.h"
#include "engine/game_input.h"
#include "engine/impact.h"
#include "engine/memory_preference_store.h"
#include "engine/object_desc.h"
#include "engine/object_record.h"
#include "engine/physics_system.h"
#include "engine/scene_epochs.h"
#include "engine/tween_runner.h"
#include "platform/audio.h"
#include "platform/joystick.h"

namespace wl {

void registerEngineClasses(Registry& r);

namespace {
Engine* currentEngine = nullptr;
constexpr std::size_t kTypicalComponents = 8;  // in a tree the game clones

}  // namespace

Engine::Engine(EngineConfig config, std::function<void(Registry&)> registerClasses) {
  registerEngineClasses(registry_);
  if (registerClasses) registerClasses(registry_);
  assets_ = std::make_unique<Assets>(config.assets, registry_);
  prefs_ = config.prefs ? std::move(config.prefs) : std::make_unique<MemoryPreferenceStore>();
  builder_ = std::make_unique<ObjectBuilder>(*assets_, registry_);
  physics_ = std::make_unique<PhysicsSystem>(assets_->project());
  tweens_ = std::make_unique<TweenRunner>();
  ads_ = std::move(config.ads);
  input_ = std::make_unique<GameInput>(*this);
  impact_ = std::make_unique<Impact>();
  random_.seed(config.seed);
  seed_ = config.seed;
  currentEngine = this;
  const ProjectSettings& p = assets_->project();
  if (!p.sound_switch.empty()) {
    // Named once in project.json and checked when it loaded; found here once.
    const auto dot = p.sound_switch.rfind('.');
    soundSwitch_ = registry_.find(p.sound_switch.substr(0, dot))->staticField(p.sound_switch.substr(dot + 1));
    // The switch is on at 1 and off at 0; a stored value beyond counts as the nearer of the two.
    const int saved = p.sound_saved.empty() ? 1 : std::clamp(prefs_->getInt(p.sound_saved, 1), 0, 1);
    wl::setField(*soundSwitch_, nullptr, std::to_string(saved));
  }
}

bool Engine::soundOn() const {
  if (!soundSwitch_) return true;
  const Json v = dumpField(*soundSwitch_, nullptr);
  return v.is_number() && v.get<double>() == 1;
}

void Engine::playSound(const std::string& clip) {
  if (!audio_ || clip.empty() || !soundOn()) return;
  audio_->play(this, assets_->soundFile(clip), false, 1);
}

void Engine::setAudio(AudioOutput* out) {
  audio_ = out;
  if (!audio_) return;
  audio_->hear(hearing_);
  // The scene may have started its music before there was anywhere to play it (the window
  // opens its sound device after the first scene): that music starts now.
  for (SceneObject* o : objectsInOrder())
    for (auto& c : o->components())
      if (auto* source = dynamic_cast<AudioSource*>(c.get()); source && source->loop && source->playing)
        audio_->play(source, assets_->soundFile(source->clip.name), true, source->volume);
}

void Engine::setHearing(Hearing hearing) {
  hearing_ = hearing;
  if (audio_) audio_->hear(hearing_);
}

Engine::~Engine() {
  clearScene();
  if (currentEngine == this) currentEngine = nullptr;
}

Engine& Engine::current() {
  if (!currentEngine) {
    std::cerr << "fatal: no engine is running\n";
    std::abort();
  }
  return *currentEngine;
}

void Engine::clearScene() {
  restructured();
  hooks_.clear();
  for (auto& r : roots_) physics_->forget(*r);
  roots_.clear();
  fresh_.clear();
  waiting_.clear();
  doomed_.clear();
  tweens_->clear();
  impact_->clear();
}

void Engine::adopt(SceneObject& root) {
  std::vector<Component*> created;
  created.reserve(kTypicalComponents);  // one allocation for most clones, not one per doubling
  forEachInTree(root, [&](SceneObject& o) {
    ObjectRecord::of(o).setId(nextId_++);
    for (auto& c : o.components()) created.push_back(c.get());
  });
  restructured();
  hooks_.adopted(root);
  physics_->track(root);
  fresh_.insert(fresh_.end(), created.begin(), created.end());
  for (Component* c : created)
    if (c->hooks(Component::kAwake) && !c->object().destroyed()) guard([c] { c->awake(); });
}

void Engine::openScene(const std::string& name) {
  SceneData data = assets_->scene(name);
  auto built = builder_->buildScene(data);
  clearScene();
  sceneName_ = name;
  pendingScene_.clear();
  fixedSteps_ = 0;
  accumulator_ = 0;
  std::vector<SceneObject*> fresh;
  for (auto& r : built) {
    fresh.push_back(r.get());
    roots_.push_back(std::move(r));
  }
  for (SceneObject* r : fresh) adopt(*r);
}

Template Engine::loadTemplate(const std::string& path) {
  try {
    auto data = assets_->templ(path);
    // Build once to check every field and reference before the game relies on it.
    if (!prototypes_.count(data.get())) prototypes_[data.get()] = builder_->buildPrototype(*data);
    return Template(data);
  } catch (const LoadError& e) {
    throw Missing("template " + codec::quote(path) + ": " + e.what());
  }
}

SceneObject& Engine::instantiate(const Template& t, Vec3 position, float rotation) {
  auto it = prototypes_.find(&t.data());
  auto root = it != prototypes_.end() && it->second.copyable ? builder_->copyTemplate(it->second)
                                                             : builder_->buildTemplate(t.data());
  root->setLocalPosition(position);
  root->setRotation(rotation);
  SceneObject& ref = *root;
  roots_.push_back(std::move(root));
  adopt(ref);
  return ref;
}

void Engine::destroy(SceneObject& o, float delay) {
  if (o.destroyed()) return;
  if (delay <= 0) markDestroyed(o);
  doomed_.push_back({&o, delay});
}

void Engine::markDestroyed(SceneObject& o) {
  bool physical = false;
  forEachInTree(o, [&](SceneObject& x) {
    ObjectRecord& r = ObjectRecord::of(x);
    r.markDestroyed();
    physical = physical || r.physical();
  });
  if (physical) ++epochs::activity;  // its shapes leave the world before the next step
}

void Engine::setField(Component& c, const FieldInfo& field, const std::string& text) {
  const ClassInfo* cls = registry_.classOf(c);
  // A rigid body's or collider's value is tried on a fresh component first: the physics
  // refuses what a template could not hold either.
  if (cls && PhysicsSystem::governs(c)) {
    const std::unique_ptr<Component> trial = cls->make();
    wl::setField(field, trial.get(), text);
    if (auto refused = PhysicsSystem::refusal(*trial, project())) throw std::invalid_argument(refused->reason);
  }
  wl::setField(field, &c, text);
  physics_->changed(c);
}

void Engine::requestScene(const std::string& name) { pendingScene_ = name; }

void Engine::reparent(SceneObject& o, SceneObject* parent) {
  std::unique_ptr<SceneObject> held;
  auto take = [&](std::vector<std::unique_ptr<SceneObject>>& from) {
    for (auto it = from.begin(); it != from.end(); ++it)
      if (it->get() == &o) {
        held = std::move(*it);
        from.erase(it);
        return;
      }
  };
  ObjectRecord& r = ObjectRecord::of(o);
  const bool wasLive = r.activeInHierarchy();
  hooks_.leaving(o);
  take(holder(o.parent()));
  if (!held) {
    hooks_.placed(o);
    return;
  }
  r.linkParent(parent);
  holder(parent).push_back(std::move(held));
  hooks_.placed(o);
  r.stamp(true);  // a new parent: a new world transform, and a new placement on its body
  r.activityChanged();
  if (!wasLive && o.activeInHierarchy()) ++epochs::shown;
  restructured();
}

std::vector<std::unique_ptr<SceneObject>>& Engine::holder(SceneObject* parent) {
  return parent ? ObjectRecord::of(*parent).childList() : roots_;
}

std::vector<SceneObject*> Engine::objectsInOrder() const {
  std::vector<SceneObject*> out;
  for (auto& r : roots_) forEachInTree(*r, [&](SceneObject& o) { out.push_back(&o); });
  return out;
}

Joystick* Engine::joystick() const {
  if (joystickStructure_ == structure_ && (!joystick_ || !joystick_->object().destroyed())) return joystick_;
  joystick_ = nullptr;
  auto find = [this](auto& self, SceneObject& o) -> bool {
    if (auto* j = o.get<Joystick>(); j && !o.destroyed()) {
      joystick_ = j;
      return true;
    }
    for (auto& c : o.children())
      if (self(self, *c)) return true;
    return false;
  };
  for (auto& r : roots_)
    if (find(find, *r)) break;
  joystickStructure_ = structure_;
  return joystick_;
}

void Engine::runPendingStarts() {
  // What waits is inactive and may start only after something was shown; what came is new.
  bool startedAny = true;
  while (startedAny && (!fresh_.empty() || startsSawShown_ != epochs::shown)) {
    startedAny = false;
    std::vector<Component*> batch;
    if (startsSawShown_ != epochs::shown) {
      startsSawShown_ = epochs::shown;
      batch.swap(waiting_);
    }
    batch.insert(batch.end(), fresh_.begin(), fresh_.end());
    fresh_.clear();
    for (Component* c : batch) {
      if (c->object().destroyed()) continue;
      if (!c->object().activeInHierarchy()) { waiting_.push_back(c); continue; }
      ObjectRecord::markStarted(*c);
      startedAny = true;
      if (c->hooks(Component::kStart)) guard([c] { c->start(); });
    }
  }
}

void Engine::runHook(Component::Hook hook) {
  const auto& list = hooks_.snapshot(hook == Component::kFixedUpdate ? HookLists::kFixed : HookLists::kUpdate, roots_);
  for (Component* c : list) {
    const ObjectRecord& o = ObjectRecord::of(c->object());
    if (!c->started() || o.destroyed() || !o.activeInHierarchy()) continue;
    if (hook == Component::kFixedUpdate) guard([c] { c->fixedUpdate(); });
    else guard([c] { c->update(); });
  }
}

void Engine::fixedStep() {
  runPendingStarts();
  runHook(Component::kFixedUpdate);
  physics_->step(project().fixed_step);
  ++fixedSteps_;
}

void Engine::runFrame(float dt) {
  // A frame after a long stall counts as a quarter second at most: catching up all of it at
  // once would stall the next frame in turn. A length that is not a positive number is none.
  constexpr float kLongestFrame = 0.25f;
  dt = dt > 0 ? std::min(dt, kLongestFrame) : 0;
  ++frame_;
  frameTime_ = dt;
  impact_->advance(dt);
  deltaTime_ = dt * timeScale_;
  // Real time: ads run while the game's time stands still.
  if (ads_) ads_->pump(dt, [this](const std::function<void()>& handler) { guard(handler); });
  runPendingStarts();
  if (timeScale_ > 0) {
    accumulator_ += deltaTime_;
    const double step = project().fixed_step;
    // However fast time runs, one frame steps through a quarter second at most; the rest is let go.
    const int maxSteps = static_cast<int>(std::ceil(kLongestFrame / step));
    // A small tolerance keeps 60 frames of 1/60 s at exactly 50 steps of 0.02 s.
    for (int steps = 0; accumulator_ + 1e-6 >= step; ++steps) {
      if (steps == maxSteps) { accumulator_ = 0; break; }
      accumulator_ -= step;
      fixedStep();
      if (timeScale_ == 0) { accumulator_ = 0; break; }
    }
  }
  runPendingStarts();
  deltaTime_ = dt * timeScale_;
  runHook(Component::kUpdate);
  tweens_->advance(deltaTime_);
  for (auto& d : doomed_)
    if (d.delay > 0 && (d.delay -= deltaTime_) <= 0) markDestroyed(*d.object);
  removeDestroyed();
  if (!pendingScene_.empty()) {
    // The game has no way on without the scene it asked for (it would ask again and again, in
    // front of a control that does nothing): a scene that does not load ends the run.
    const std::string next = std::exchange(pendingScene_, "");
    openScene(next);
  }
}

void Engine::removeDestroyed() {
  std::vector<SceneObject*> gone;
  for (auto it = doomed_.begin(); it != doomed_.end();) {
    if (it->object->destroyed()) {
      gone.push_back(it->object);
      it = doomed_.erase(it);
    } else {
      ++it;
    }
  }
  if (gone.empty()) return;
  // Only the top-most destroyed object of each subtree is unlinked; its children go with it.
  auto coveredByParent = [](SceneObject* o) {
    for (SceneObject* p = o->parent(); p; p = p->parent())
      if (p->destroyed()) return true;
    return false;
  };
  for (auto* list : {&fresh_, &waiting_}) std::erase_if(*list, [](Component* c) { return c->object().destroyed(); });
  std::erase_if(doomed_, [](const Doomed& d) { return d.object->destroyed(); });
  std::erase_if(gone, coveredByParent);
  restructured();
  hooks_.removing(gone);
  std::vector<std::vector<std::unique_ptr<SceneObject>>*> lists;
  for (SceneObject* o : gone) {
    physics_->forget(*o);
    tweens_->forget(*o);
    impact_->forget(*o);
    auto* list = &holder(o->parent());
    if (std::find(lists.begin(), lists.end(), list) == lists.end()) lists.push_back(list);
  }
  // Each list once, however many of its objects went: what is destroyed there now goes.
  for (auto* list : lists) std::erase_if(*list, [](const std::unique_ptr<SceneObject>& p) { return p->destroyed(); });
}

}  // namespace wl
