/*
 * Holds the scene tree's local transforms and active flags, and works out world values from them
 * on demand. A setter that really changes something stamps the object, marks it and its
 * descendants dirty and raises the epoch counters that other passes watch. The refresh functions
 * rebuild the cached values from the parent and clear the mark. Code that writes a local field
 * directly has to do that marking itself, or the old world values stay in use.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/engine.h"
#include "engine/object_record.h"
#include "engine/scene_epochs.h"
#include "engine/text_values.h"

namespace wl {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
long live = 0;
// One counter for all objects, so the stamps of different objects can be compared: the larger one
// is the later change.
std::uint64_t lastStamp = 0;
// Bit for bit, so that a write of -0 over 0 still counts as a change.
template <class T> bool same(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

ObjectRecord& rec(SceneObject* o) { return ObjectRecord::of(*o); }
const ObjectRecord& rec(const SceneObject* o) { return ObjectRecord::of(*o); }
}  // namespace

// ---- the engine's record ----

ObjectRecord::ObjectRecord(std::string name, std::string tag, bool active, Vec3 position, Vec3 scale, float rotation)
    : SceneObject(std::move(name), std::move(tag)) {
  active_ = active;
  localPosition_ = position;
  localScale_ = scale;
  rotation_ = rotation;
  ++live;
}
ObjectRecord::~ObjectRecord() { --live; }

// Takes ownership and links the child back to this object; it raises no epoch and marks nothing
// dirty.
void ObjectRecord::addChild(std::unique_ptr<SceneObject> child) {
  of(*child).parent_ = this;
  children_.push_back(std::move(child));
}

void ObjectRecord::addComponent(std::unique_ptr<Component> c, unsigned hooks) {
  attach(*c, *this, hooks);
  components_.push_back(std::move(c));
}

void ObjectRecord::refreshActivity() const {
  activeInHierarchy_ = active_ && (!parent_ || rec(parent_).activeInHierarchy());
  activityDirty_ = false;
}

// The epoch is raised before the early return, so a change to an object already marked still
// counts. Stopping at a marked object is right although a clean one may stand below it: a refresh
// skips the parent only when the object's own flag is off, and then its result does not depend on
// what is above.
void ObjectRecord::activityChanged() {
  ++epochs::activity;
  if (activityDirty_) return;
  activityDirty_ = true;
  for (auto& c : children_) of(*c).activityChanged();
}

// The stamps are renewed even when the world values are already dirty, since moved() returns early
// in that case.
void ObjectRecord::stamp(bool scale) {
  localStamp_ = ++lastStamp;
  if (scale) scaleStamp_ = localStamp_;
  if (scale || carriesShape_) ++epochs::placement;
  moved();
}

void ObjectRecord::moved() {
  // Refreshing a child refreshes its parent first, so nothing below a dirty object is clean and
  // the walk can stop here.
  if (worldDirty_) return;
  worldDirty_ = true;
  for (auto& c : children_) of(*c).moved();
}

void ObjectRecord::refreshWorld() const {
  if (!parent_) {
    world_.position = localPosition_;
    world_.rotation = rotation_;
    world_.scale = {localScale_.x, localScale_.y};
  } else {
    const World& p = rec(parent_).turned();
    // The offset is scaled, then turned, then added. A child at (3, 0) under a parent at (10, 0)
    // with scale 2 and rotation 90 becomes (6, 0), then (0, 6), and stands at (10, 6). Depth is
    // only added, and scales multiply per axis without regard to rotation.
    const float x = localPosition_.x * p.scale.x, y = localPosition_.y * p.scale.y;
    world_.position = {p.position.x + x * p.cos - y * p.sin, p.position.y + x * p.sin + y * p.cos,
                       p.position.z + localPosition_.z};
    world_.rotation = p.rotation + rotation_;
    world_.scale = {localScale_.x * p.scale.x, localScale_.y * p.scale.y};
  }
  // The stored sines and cosines belong to the old rotation, so they must be worked out again when
  // next needed.
  world_.turned = world_.turnedBack = false;
  worldDirty_ = false;
}

const ObjectRecord::World& ObjectRecord::turned() const {
  const World& w = world();
  if (!w.turned) {
    const float a = w.rotation * kDegToRad;
    world_.cos = std::cos(a);
    world_.sin = std::sin(a);
    world_.turned = true;
  }
  return w;
}

const ObjectRecord::World& ObjectRecord::turnedBack() const {
  const World& w = world();
  if (!w.turnedBack) {
    const float a = -w.rotation * kDegToRad;
    world_.backCos = std::cos(a);
    world_.backSin = std::sin(a);
    world_.turnedBack = true;
  }
  return w;
}

// ---- the game's side ----

long SceneObject::liveCount() { return live; }
bool SceneObject::activeInHierarchy() const { return rec(this).activeInHierarchy(); }
Vec3 SceneObject::position() const { return rec(this).position(); }
float SceneObject::worldRotation() const { return rec(this).worldRotation(); }
Vec2 SceneObject::worldScale() const { return rec(this).worldScale(); }

void SceneObject::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (active) ++epochs::shown;
  rec(this).activityChanged();
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
  // Read before the move, because afterwards it would be worked out under the new parent. Only the
  // position is put back, not the world rotation or scale.
  const Vec3 world = position();
  Engine::current().reparent(*this, parent);
  if (keepWorld) setPosition(world);
}

SceneObject* SceneObject::findChild(const std::string& name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

SceneObject& SceneObject::child(const std::string& name) const {
  if (SceneObject* c = findChild(name)) return *c;
  throw Missing("object " + codec::quote(path()) + " has no child " + codec::quote(name));
}

void SceneObject::setLocalPosition(Vec3 p) {
  if (same(p, localPosition_)) return;
  localPosition_ = p;
  rec(this).stamp(false);
}

void SceneObject::setLocalScale(Vec3 s) {
  if (same(s, localScale_)) return;
  localScale_ = s;
  rec(this).stamp(true);
}

void SceneObject::setRotation(float degrees) {
  if (same(degrees, rotation_)) return;
  rotation_ = degrees;
  rec(this).stamp(false);
}

// Undoes refreshWorld: subtracts the parent's position, turns back, then divides by the scale.
// Under a parent at (10, 0) with scale 2 and rotation 90, world (10, 6) gives (0, 6), then (6, 0),
// then local (3, 0). On an axis where the parent's scale is 0 no local value could reach the
// target, so 0 is used instead of dividing.
void SceneObject::setPosition(Vec3 world) {
  if (!parent_) { setLocalPosition(world); return; }
  const ObjectRecord::World& p = rec(parent_).turnedBack();
  const float dx = world.x - p.position.x, dy = world.y - p.position.y;
  const float x = dx * p.backCos - dy * p.backSin, y = dx * p.backSin + dy * p.backCos;
  setLocalPosition({p.scale.x != 0 ? x / p.scale.x : 0, p.scale.y != 0 ? y / p.scale.y : 0, world.z - p.position.z});
}

std::string SceneObject::path() const {
  // Written once into a string of the right size, from the end: the dump and the autoplay ask
  // for many paths every frame.
  std::size_t length = 0;
  for (const SceneObject* o = this; o; o = o->parent_) length += o->name_.size() + 1;
  // Each name was counted with one separator, and the topmost has none before it: "a" above "bc"
  // counts 5 and makes the 4 characters of "a/bc".
  std::string out(length - 1, '/');
  std::size_t end = out.size();
  for (const SceneObject* o = this; o; o = o->parent_) {
    end -= o->name_.size();
    std::copy(o->name_.begin(), o->name_.end(), out.begin() + static_cast<std::ptrdiff_t>(end));
    if (end > 0) --end;  // past the '/' before it
  }
  return out;
}

}  // namespace wl
