/*
 * Looks up classes, fields, static fields and operations by exact name, scanning in order so that
 * the first match wins, and finds a component's class by its runtime type; a miss gives nullptr.
 */
#include "platform/registry.h"

namespace wl {

const FieldInfo* ClassInfo::field(const std::string& n) const {
  for (auto& f : fields) if (f.name == n) return &f;
  return nullptr;
}
const FieldInfo* ClassInfo::staticField(const std::string& n) const {
  for (auto& f : statics) if (f.name == n) return &f;
  return nullptr;
}
const OpInfo* ClassInfo::op(const std::string& n) const {
  for (auto& o : ops) if (o.name == n) return &o;
  return nullptr;
}

const ClassInfo* Registry::find(const std::string& name) const {
  for (auto& c : classes_) if (c->name == name) return c.get();
  return nullptr;
}
const ClassInfo* Registry::classOf(const Component& c) const {
  // typeid sees the dynamic type, so a subclass with no entry of its own is not found under its
  // base.
  auto it = byType_.find(std::type_index(typeid(c)));
  return it == byType_.end() ? nullptr : it->second;
}

}  // namespace wl
