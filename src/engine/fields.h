#pragma once
// The fields the component classes declare (platform/registry.h), read from a data file, shown
// in the dump, set from a script's text and, in a clone, pointed at the clone's own objects:
// each kind of value handled once, here.
#include <string>

#include "engine/json.h"
#include "engine/text_values.h"
#include "platform/registry.h"

namespace wl {

/// What field loading needs from the loader. Failures throw std::invalid_argument with a
/// message about the value; the loader adds the file, the object path and the field name.
class LoadContext {
public:
  virtual ~LoadContext() = default;
  virtual SceneObject& resolveObject(const std::string& path) = 0;
  virtual Sprite resolveSprite(const std::string& name) = 0;
  virtual void checkSound(const std::string& name) = 0;
};

/// Where a clone's references go: from the objects and components of the template's
/// prototype to their copies in the clone.
class Relink {
public:
  virtual ~Relink() = default;
  virtual SceneObject* object(SceneObject* inPrototype) const = 0;
  virtual Component* component(Component* inPrototype) const = 0;
};

/// A value of this type as the dump shows it.
Json dumpValue(const ValueType& t, const void* value);

// `owner` is a component of the field's class; nullptr for a static field.
void loadField(const FieldInfo& f, Component* owner, const Json& value, LoadContext& ctx);
/// Inline: the autoplay reads fields every frame. Locating the value takes the owner as
/// changeable; dumping it changes nothing.
inline Json dumpField(const FieldInfo& f, const Component* owner) {
  return dumpValue(*f.type, f.in(const_cast<Component*>(owner)));
}
/// From a script's text; throws std::invalid_argument when the text does not fit.
void setField(const FieldInfo& f, Component* owner, const std::string& text);
/// Points the field's references at the clone's copies; only fields whose type refers.
void relinkField(const FieldInfo& f, Component* owner, const Relink& to);

}  // namespace wl
