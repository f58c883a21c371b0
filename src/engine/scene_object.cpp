#include <cmath>
#include <numbers>

#include "engine/engine.h"

namespace wl {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
}

SceneObject::SceneObject(std::string name, std::string tag) : name_(std::move(name)), tag_(std::move(tag)), id_(0) {}
SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void SceneObject::setActive(bool active) { active_ = active; }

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
  throw Missing("object '" + path() + "' has no child '" + name + "'");
}

float SceneObject::worldRotation() const { return parent_ ? parent_->worldRotation() + rotation_ : rotation_; }

Vec2 SceneObject::worldScale() const {
  Vec2 s{localScale_.x, localScale_.y};
  if (parent_) {
    Vec2 p = parent_->worldScale();
    s = {s.x * p.x, s.y * p.y};
  }
  return s;
}

Vec3 SceneObject::position() const {
  if (!parent_) return localPosition_;
  const Vec3 p = parent_->position();
  const Vec2 s = parent_->worldScale();
  const float a = parent_->worldRotation() * kDegToRad;
  const float x = localPosition_.x * s.x, y = localPosition_.y * s.y;
  return {p.x + x * std::cos(a) - y * std::sin(a), p.y + x * std::sin(a) + y * std::cos(a), p.z + localPosition_.z};
}

void SceneObject::setPosition(Vec3 world) {
  if (!parent_) { localPosition_ = world; return; }
  const Vec3 p = parent_->position();
  const Vec2 s = parent_->worldScale();
  const float a = -parent_->worldRotation() * kDegToRad;
  const float dx = world.x - p.x, dy = world.y - p.y;
  const float x = dx * std::cos(a) - dy * std::sin(a), y = dx * std::sin(a) + dy * std::cos(a);
  localPosition_ = {s.x != 0 ? x / s.x : 0, s.y != 0 ? y / s.y : 0, world.z - p.z};
}

Component& SceneObject::addComponent(std::unique_ptr<Component> c) {
  c->object_ = this;
  components_.push_back(std::move(c));
  return *components_.back();
}

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

}  // namespace wl
