#pragma once
// Engine core as the game sees it: scene objects, components, templates, sprites,
// scene switching, time, random draws and the log.
#include <memory>
#include <stdexcept>
#include <string>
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

/// The name a component class goes by in scenes, templates, the dump and messages, declared
/// once beside the class: `template <> inline constexpr const char* className<Enemy> = "Enemy";`.
template <class T> inline constexpr const char* className = nullptr;

/// A component class declares its fields and operations once, in
/// `static void describe(ClassBinder<T>&)` (platform/registry.h).
template <class T> class ClassBinder;

/// A node of the scene tree. The engine makes, owns and removes every one: its own record of
/// the object (with the caches and counters its passes keep) derives from this class. The game
/// holds references and pointers to them.
class SceneObject {
public:
  virtual ~SceneObject() = default;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  const std::string& tag() const { return tag_; }
  /// Unique in the run; the dump's "id".
  int id() const { return id_; }
  /// Objects alive in the process, in a scene or not: what a leak of objects would make grow.
  static long liveCount();

  bool activeSelf() const { return active_; }
  /// Active and every parent active: only such objects get fixed steps and trigger reports.
  bool activeInHierarchy() const;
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
  Vec3 position() const;  ///< world position
  void setPosition(Vec3 world);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);
  /// Local rotation in degrees about the screen normal, counter-clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees);
  /// World rotation and the world scale along x and y.
  float worldRotation() const;
  Vec2 worldScale() const;

  /// True once destroy() was called on it or on a parent: it gets no further calls.
  bool destroyed() const { return destroyed_; }

  template <class T> T* get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  /// Like get(), but throws Missing naming the object and the class when there is none.
  template <class T> T& need() const {
    static_assert(className<T> != nullptr, "the class's name is declared beside it");
    if (T* t = get<T>()) return *t;
    throw Missing("object '" + path() + "' has no " + className<T>);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Names from the scene root joined by "/".
  std::string path() const;

protected:
  SceneObject(std::string name, std::string tag) : name_(std::move(name)), tag_(std::move(tag)) {}
  // Only the engine makes objects: its record of each derives from this class and keeps the
  // state below. A component's place and lifecycle are kept through the object it belongs to.
  static void attach(Component& c, SceneObject& to, unsigned hooks);
  static void markStarted(Component& c);

  std::string name_, tag_;
  int id_ = 0;
  bool active_ = true;
  bool destroyed_ = false;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{}, localScale_{1, 1, 1};
  float rotation_ = 0;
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
  SceneObject* object_ = nullptr;
  bool started_ = false;
  unsigned hooks_ = kAllHooks;  ///< the hooks its class overrides, set when it is attached
};

inline void SceneObject::attach(Component& c, SceneObject& to, unsigned hooks) {
  c.object_ = &to;
  c.hooks_ = hooks;
}
inline void SceneObject::markStarted(Component& c) { c.started_ = true; }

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
