#pragma once
// A scene or template file as parsed: the tree of objects with each component's class and
// its field values still as data, for the builder to read into components.
#include <string>
#include <vector>

#include "engine/json.h"
#include "platform/registry.h"

namespace wl {

struct ComponentDesc {
  const ClassInfo* cls = nullptr;
  Json fields;  ///< field name to value, checked against the class
};

struct ObjectDesc {
  std::string name, tag;
  bool active = true;
  Vec3 position{}, scale{1, 1, 1};
  float rotation = 0;
  std::vector<ComponentDesc> components;
  std::vector<ObjectDesc> children;
};

struct TemplateData {
  std::string file;  ///< for messages, relative to the assets folder
  ObjectDesc root;
};

struct SceneData {
  std::string file;
  std::vector<ObjectDesc> roots;
};

}  // namespace wl
