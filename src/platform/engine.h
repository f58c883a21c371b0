#pragma once
// Engine core as the game sees it: scene objects, components, templates, sprites,
// scene switching, time, random draws and the log.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/math.h"

namespace wl {

class Component;
class SceneObject;
struct TemplateData;

/// Thrown by engine look-ups (child, sprite, template, reference) that find nothing.
/// The engine catches it around every call it makes into the game, writes one error line
/// naming what was missing, and the operation that asked stops there.
class Missing : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// An object template loaded by resource path ("Pre/enemy2"); clone it with instantiate().
class Template {
public:
  explicit Template(std::shared_ptr<const TemplateData> data) : data_(std::move(data)) {}
  const TemplateData& data() const { return *data_; }
private:
  std::shared_ptr<const TemplateData> data_;
};

/// A sprite by name, with its native pixel size.
struct Sprite {
  std::string name;
  float width = 0, height = 0;
};

/// A node of the scene tree. Owned by its parent (or by the scene when it has none).
class SceneObject {
public:
  SceneObject(std::string name, std::string tag);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  const std::string& tag() const { return tag_; }
  /// Unique in the run; the dump's "id".
  int id() const { return id_; }
  /// Objects alive in the process, in a scene or not: what a leak of objects would make grow.
  static long liveCount() { return live_; }

  bool activeSelf() const { return active_; }
  /// Active and every parent active: only such objects get fixed steps and trigger reports.
  bool activeInHierarchy() const {
    if (activityDirty_) refreshActivity();
    return activeInHierarchy_;
  }
  void setActive(bool active);

  SceneObject* parent() const { return parent_; }
  /// Re-parents; with keepWorld false the local position values are kept as they are.
  void setParent(SceneObject* parent, bool keepWorld = false);
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  /// The direct child with this name; throws Missing when there is none.
  SceneObject& child(const std::string& name) const;
  /// The direct child with this name, or nullptr.
  SceneObject* findChild(const std::string& name) const;

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  Vec3 position() const { return world().position; }  ///< world position
  void setPosition(Vec3 world);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);
  /// Local rotation in degrees about the screen normal, counter-clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees);
  /// World rotation and the world scale along x and y.
  float worldRotation() const { return world().rotation; }
  Vec2 worldScale() const { return world().scale; }

  /// True once destroy() was called on it or on a parent: it gets no further calls.
  bool destroyed() const { return destroyed_; }

  template <class T> T* get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  /// Like get(), but throws Missing naming the object when there is no such component.
  template <class T> T& need(const char* what) const {
    if (T* t = get<T>()) return *t;
    throw Missing("object '" + path() + "' has no " + what);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component& addComponent(std::unique_ptr<Component> c);

  /// Names from the scene root joined by "/".
  std::string path() const;

private:
  friend class Engine;
  friend class ObjectBuilder;
  static inline long live_ = 0;
  friend class PhysicsSystem;
  /// The world transform, computed from the parent's on first use after a change.
  struct World {
    Vec3 position;
    float rotation;
    Vec2 scale;
    // Of the world rotation and its opposite, worked out when a child or setPosition needs them.
    float cos, sin, backCos, backSin;
    bool turned, turnedBack;
  };
  const World& world() const {
    if (worldDirty_) refreshWorld();
    return world_;
  }
  void refreshWorld() const;
  const World& turned() const;      ///< world() with cos and sin
  const World& turnedBack() const;  ///< world() with backCos and backSin
  /// Marks the world transforms of this subtree out of date (a dirty object's children are dirty too).
  void moved();
  void stamp(bool scale);
  void refreshActivity() const;
  /// Marks whether this subtree is active in the hierarchy out of date, as moved() does.
  void activityChanged();

  std::string name_, tag_;
  int id_;
  bool active_ = true;
  bool destroyed_ = false;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{}, localScale_{1, 1, 1};
  float rotation_ = 0;
  mutable World world_{};
  mutable bool worldDirty_ = true;
  mutable bool activeInHierarchy_ = true, activityDirty_ = true;
  // Raised with every change of this object's own position, scale or rotation (or of its
  // parent), and of its scale alone: the physics glue re-places a shape only when they move.
  std::uint64_t localStamp_ = 0, scaleStamp_ = 0;
  bool carriesShape_ = false;  ///< between a collider and its body: its moves move the shape
  bool physical_ = false;      ///< has a body or a shape in the physics world
};

/// Base of every script and engine component. Every hook below is called by the engine.
class Component {
public:
  virtual ~Component() = default;
  SceneObject& object() const { return *object_; }
  bool started() const { return started_; }

  /// The hooks a class overrides, found when it is registered: the engine calls only those.
  enum Hook : unsigned {
    kAwake = 1, kStart = 2, kFixedUpdate = 4, kUpdate = 8, kTriggerEnter = 16, kTriggerStay = 32, kTriggerExit = 64,
    kAllHooks = 127
  };
  template <class T> static constexpr unsigned hooksOf();
  bool hooks(unsigned which) const { return (hooks_ & which) != 0; }

  /// Creation: runs inside the clone or scene load, after every field is wired.
  virtual void awake() {}
  /// Once, when the object is first active, before its first fixed step.
  virtual void start() {}
  /// Every fixed step while the object is active in the hierarchy.
  virtual void fixedUpdate() {}
  /// Every frame while active, after the fixed steps (scaled time; may be 0).
  virtual void update() {}
  /// Trigger reports for a collider on this component's own object. `other` is the other
  /// collider's object. Do not destroy physics objects here beyond calling destroy().
  virtual void onTriggerEnter(SceneObject& /*other*/) {}
  virtual void onTriggerStay(SceneObject& /*other*/) {}
  virtual void onTriggerExit(SceneObject& /*other*/) {}

private:
  friend class SceneObject;
  friend class Engine;
  friend class Registry;
  SceneObject* object_ = nullptr;
  bool started_ = false;
  unsigned hooks_ = kAllHooks;  ///< a component made outside the registry gets every call
};

/// A hook counts as overridden when T or a class between it and Component declares it.
template <class T> constexpr unsigned Component::hooksOf() {
  using Plain = void (Component::*)();
  using Touch = void (Component::*)(SceneObject&);
  unsigned h = 0;
  if (!std::is_same_v<decltype(&T::awake), Plain>) h |= kAwake;
  if (!std::is_same_v<decltype(&T::start), Plain>) h |= kStart;
  if (!std::is_same_v<decltype(&T::fixedUpdate), Plain>) h |= kFixedUpdate;
  if (!std::is_same_v<decltype(&T::update), Plain>) h |= kUpdate;
  if (!std::is_same_v<decltype(&T::onTriggerEnter), Touch>) h |= kTriggerEnter;
  if (!std::is_same_v<decltype(&T::onTriggerStay), Touch>) h |= kTriggerStay;
  if (!std::is_same_v<decltype(&T::onTriggerExit), Touch>) h |= kTriggerExit;
  return h;
}

/// A reference wired in a scene or template. Using one that was never set throws Missing,
/// so the operation stops with a log line instead of crashing.
template <class T> class Ref {
public:
  Ref() = default;
  Ref(T* p) : p_(p) {}
  T* operator->() const { return &get(); }
  T& operator*() const { return get(); }
  T& get() const {
    if (!p_) throw Missing("a reference that was never set");
    return *p_;
  }
  T* ptr() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

private:
  T* p_ = nullptr;
};

// ---- engine services for the game (the running engine serves them) ----

/// Loads a template by resource path; throws Missing when it does not exist or is invalid.
Template loadTemplate(const std::string& path);
/// Clones a template at a world position and rotation (degrees); creation steps run inside.
SceneObject& instantiate(const Template& t, Vec3 position, float rotation = 0);
/// Removes the object and its subtree at the end of the frame (or after `delay` seconds of
/// scaled time); from the call on it gets no calls.
void destroy(SceneObject& object, float delay = 0);
/// A sprite by name; throws Missing when there is none.
Sprite loadSprite(const std::string& name);

/// Switches scenes at the end of this frame; the old scene's controls take no input from now.
void loadScene(const std::string& name);
const std::string& sceneName();
/// Every root object of the open scene (in scene order).
std::vector<SceneObject*> sceneRoots();

float fixedDeltaTime();  ///< seconds per fixed step (a project setting)
float deltaTime();       ///< this frame's scaled seconds
float timeScale();
void setTimeScale(float scale);
void setTargetFrameRate(int fps);

/// Integer draw in [lo, hi): the upper end is excluded.
int randomRange(int lo, int hi);
/// Float draw in [lo, hi]: both ends included.
float randomRange(float lo, float hi);

void logDebug(const std::string& line);
void logError(const std::string& line);

}  // namespace wl
