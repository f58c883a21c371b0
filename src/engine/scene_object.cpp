#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/engine.h"
#include "engine/scene_epochs.h"

namespace wl {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
}

SceneObject::SceneObject(std::string name, std::string tag) : name_(std::move(name)), tag_(std::move(tag)), id_(0) {
  ++live_;
}
SceneObject::~SceneObject() { --live_; }

void SceneObject::refreshActivity() const {
  activeInHierarchy_ = active_ && (!parent_ || parent_->activeInHierarchy());
  activityDirty_ = false;
}

void SceneObject::activityChanged() {
  ++epochs::activity;
  if (activityDirty_) return;
  activityDirty_ = true;
  for (auto& c : children_) c->activityChanged();
}

void SceneObject::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (active) ++epochs::shown;
  activityChanged();
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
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

namespace {
std::uint64_t lastStamp = 0;
// Bit for bit, so that a write of -0 over 0 still counts as a change.
template <class T> bool same(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }
}  // namespace

void SceneObject::stamp(bool scale) {
  localStamp_ = ++lastStamp;
  if (scale) scaleStamp_ = localStamp_;
  if (scale || carriesShape_) ++epochs::placement;
  moved();
}

void SceneObject::moved() {
  if (worldDirty_) return;
  worldDirty_ = true;
  for (auto& c : children_) c->moved();
}

void SceneObject::setLocalPosition(Vec3 p) {
  if (same(p, localPosition_)) return;
  localPosition_ = p;
  stamp(false);
}

void SceneObject::setLocalScale(Vec3 s) {
  if (same(s, localScale_)) return;
  localScale_ = s;
  stamp(true);
}

void SceneObject::setRotation(float degrees) {
  if (same(degrees, rotation_)) return;
  rotation_ = degrees;
  stamp(false);
}

void SceneObject::refreshWorld() const {
  if (!parent_) {
    world_.position = localPosition_;
    world_.rotation = rotation_;
    world_.scale = {localScale_.x, localScale_.y};
  } else {
    const World& p = parent_->turned();
    const float x = localPosition_.x * p.scale.x, y = localPosition_.y * p.scale.y;
    world_.position = {p.position.x + x * p.cos - y * p.sin, p.position.y + x * p.sin + y * p.cos,
                       p.position.z + localPosition_.z};
    world_.rotation = p.rotation + rotation_;
    world_.scale = {localScale_.x * p.scale.x, localScale_.y * p.scale.y};
  }
  world_.turned = world_.turnedBack = false;
  worldDirty_ = false;
}

const SceneObject::World& SceneObject::turned() const {
  const World& w = world();
  if (!w.turned) {
    const float a = w.rotation * kDegToRad;
    world_.cos = std::cos(a);
    world_.sin = std::sin(a);
    world_.turned = true;
  }
  return w;
}

const SceneObject::World& SceneObject::turnedBack() const {
  const World& w = world();
  if (!w.turnedBack) {
    const float a = -w.rotation * kDegToRad;
    world_.backCos = std::cos(a);
    world_.backSin = std::sin(a);
    world_.turnedBack = true;
  }
  return w;
}

void SceneObject::setPosition(Vec3 world) {
  if (!parent_) { setLocalPosition(world); return; }
  const World& p = parent_->turnedBack();
  const float dx = world.x - p.position.x, dy = world.y - p.position.y;
  const float x = dx * p.backCos - dy * p.backSin, y = dx * p.backSin + dy * p.backCos;
  setLocalPosition({p.scale.x != 0 ? x / p.scale.x : 0, p.scale.y != 0 ? y / p.scale.y : 0, world.z - p.position.z});
}

Component& SceneObject::addComponent(std::unique_ptr<Component> c) {
  c->object_ = this;
  components_.push_back(std::move(c));
  return *components_.back();
}

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

}  // namespace wl
