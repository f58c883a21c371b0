/*
 * Answers questions about the running scene by name: class, field, path, button handler. Names are
 * resolved through the engine's class registry and the object tree, and field values come back as
 * the JSON the dump would write. A name that leads nowhere gives null or an empty text, so callers
 * can chain lookups without checking each step. Searches run depth first, a parent before its
 * children, and stop at the first match.
 */
#include "autoplay/scene_reader.h"

#include <typeinfo>

#include "engine/fields.h"
#include "platform/ui.h"

namespace wl {

bool visible(const SceneObject* o) {
  if (!o) return false;
  const ObjectRecord& r = ObjectRecord::of(*o);
  return !r.destroyed() && r.activeInHierarchy();
}

namespace {

/// The first object in draw order for which `match` holds, without listing them all.
template <class F> SceneObject* firstInOrder(const SceneObject& o, F& match) {
  for (auto& c : o.children()) {
    if (match(*c)) return c.get();
    if (SceneObject* found = firstInOrder(*c, match)) return found;
  }
  return nullptr;
}
template <class F> SceneObject* firstInOrder(const Engine& engine, F&& match) {
  for (auto& r : engine.roots()) {
    if (match(*r)) return r.get();
    if (SceneObject* found = firstInOrder(*r, match)) return found;
  }
  return nullptr;
}

/// Below `o`, the first live object whose path continues with these names, in draw order.
SceneObject* along(SceneObject& o, const std::vector<std::string>& names, std::size_t next) {
  // A destroyed object at the end of the path is no match, so the search goes on to a later
  // sibling of the same name.
  if (next == names.size()) return o.destroyed() ? nullptr : &o;
  for (auto& c : o.children())
    if (c->name() == names[next])
      if (SceneObject* found = along(*c, names, next + 1)) return found;
  return nullptr;
}

}  // namespace

const Component* SceneReader::component(const SceneObject& o, const std::string& className) const {
  const ClassInfo* cls = engine_.registry().find(className);
  if (!cls) return nullptr;
  // The type must match exactly: a component of a class derived from the named one is not found.
  for (auto& c : o.components())
    if (const Component& component = *c; typeid(component) == *cls->type) return c.get();
  return nullptr;
}

bool SceneReader::has(const SceneObject& o, const std::string& className) const {
  return component(o, className) != nullptr;
}

SceneObject* SceneReader::withComponent(const std::string& className) const {
  // Asked several times a frame: the answer holds while no object came, went or moved.
  Found& last = found_[className];
  // The structure count is compared first, so the remembered pointer is followed only while the
  // tree is unchanged. A search that found nothing is not remembered and runs again on the next
  // call.
  if (last.structure == engine_.structure() && last.object && !last.object->destroyed()) return last.object;
  const ClassInfo* cls = engine_.registry().find(className);
  if (!cls) return nullptr;
  last.structure = engine_.structure();
  return last.object = firstInOrder(engine_, [cls](const SceneObject& o) {
    if (o.destroyed()) return false;
    for (auto& c : o.components())
      if (const Component& component = *c; typeid(component) == *cls->type) return true;
    return false;
  });
}

Json SceneReader::field(const SceneObject& o, const std::string& className, const std::string& name) const {
  const Component* c = component(o, className);
  if (!c) return nullptr;
  const FieldInfo* f = engine_.registry().classOf(*c)->field(name);
  return f ? dumpField(*f, c) : Json();
}

SceneObject* SceneReader::referenced(const SceneObject& o, const std::string& className, const std::string& name) const {
  const Json path = field(o, className, name);
  // The field's value is itself a path, which is looked up in the tree again; a null reference is
  // no string and gives nullptr.
  return path.is_string() ? at(path.get<std::string>()) : nullptr;
}

Json SceneReader::global(const std::string& key) const {
  // Splits at the first dot: "Game.level_shoot_dis" asks class "Game" for its static field
  // "level_shoot_dis". A static field belongs to no instance, hence the null passed to dumpField.
  const auto dot = key.find('.');
  if (dot == std::string::npos) return nullptr;
  const ClassInfo* cls = engine_.registry().find(key.substr(0, dot));
  const FieldInfo* f = cls ? cls->staticField(key.substr(dot + 1)) : nullptr;
  return f ? dumpField(*f, nullptr) : Json();
}

SceneObject* SceneReader::at(const std::string& path) const {
  // By name, level by level: the same first match as comparing every object's path.
  std::vector<std::string> names;
  for (std::size_t start = 0;;) {
    const std::size_t slash = path.find('/', start);
    // On the last name `slash` is npos and substr stops at the end of the path. Even an empty path
    // yields one name, so names[0] below exists.
    names.push_back(path.substr(start, slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  for (auto& r : engine_.roots())
    if (r->name() == names[0])
      if (SceneObject* found = along(*r, names, 1)) return found;
  return nullptr;
}

SceneObject* SceneReader::activeButton(const std::string& handler, int arg) const {
  return firstInOrder(engine_, [&](const SceneObject& o) {
    const auto* b = o.get<Button>();
    // Visibility is part of the match, so a hidden button does not mask a shown one later in draw
    // order with the same handler.
    return b && b->handler == handler && (arg < 0 || b->arg == arg) && visible(&o);
  });
}

std::string SceneReader::text(const SceneObject* o) const {
  const Text* t = o && !o->destroyed() ? o->get<Text>() : nullptr;
  return t ? t->text : "";
}

std::vector<SceneObject*> SceneReader::children(const SceneObject& o) const {
  std::vector<SceneObject*> out;
  for (auto& c : o.children())
    if (!c->destroyed()) out.push_back(c.get());
  return out;
}

}  // namespace wl
