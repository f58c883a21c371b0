#include "autoplay/scene_reader.h"

#include "platform/ui.h"

namespace wl {

bool visible(const SceneObject* o) { return o && !o->destroyed() && o->activeInHierarchy(); }

const Component* SceneReader::component(const SceneObject& o, const std::string& className) const {
  for (auto& c : o.components())
    if (const ClassInfo* cls = engine_.registry().classOf(*c); cls && cls->name == className) return c.get();
  return nullptr;
}

bool SceneReader::has(const SceneObject& o, const std::string& className) const {
  return component(o, className) != nullptr;
}

SceneObject* SceneReader::withComponent(const std::string& className) const {
  for (SceneObject* o : engine_.objectsInOrder())
    if (!o->destroyed() && has(*o, className)) return o;
  return nullptr;
}

Json SceneReader::field(const SceneObject& o, const std::string& className, const std::string& name) const {
  const Component* c = component(o, className);
  if (!c) return nullptr;
  const FieldInfo* f = engine_.registry().classOf(*c)->field(name);
  return f ? f->dump(c) : Json();
}

SceneObject* SceneReader::referenced(const SceneObject& o, const std::string& className, const std::string& name) const {
  const Json path = field(o, className, name);
  return path.is_string() ? at(path.get<std::string>()) : nullptr;
}

Json SceneReader::global(const std::string& key) const {
  const auto dot = key.find('.');
  if (dot == std::string::npos) return nullptr;
  const ClassInfo* cls = engine_.registry().find(key.substr(0, dot));
  const FieldInfo* f = cls ? cls->staticField(key.substr(dot + 1)) : nullptr;
  return f ? f->dump(nullptr) : Json();
}

SceneObject* SceneReader::at(const std::string& path) const {
  for (SceneObject* o : engine_.objectsInOrder())
    if (!o->destroyed() && o->path() == path) return o;
  return nullptr;
}

SceneObject* SceneReader::activeButton(const std::string& handler, int arg) const {
  for (SceneObject* o : engine_.objectsInOrder())
    if (auto* b = o->get<Button>(); b && b->handler == handler && (arg < 0 || b->arg == arg) && visible(o)) return o;
  return nullptr;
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
