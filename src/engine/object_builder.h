#pragma once
// Builds scene objects from parsed data: the tree first, then every component's fields
// (so references can point anywhere in the same file), then the checks that need the
// whole tree (button handlers, skeleton animations, collider layers).
#include <memory>
#include <vector>

#include "engine/assets.h"

namespace wl {

class LoadContext;

class ObjectBuilder {
public:
  ObjectBuilder(Assets& assets, const Registry& registry) : assets_(assets), registry_(registry) {}

  /// A template's tree; references in it are relative to its root ("." is the root itself).
  std::unique_ptr<SceneObject> buildTemplate(const TemplateData& t) const;
  /// A scene's root objects; references start with a root object's name.
  std::vector<std::unique_ptr<SceneObject>> buildScene(const SceneData& s);
  /// A template built once and kept untouched, with the classes of its components in tree order.
  struct Prototype {
    std::unique_ptr<SceneObject> tree;
    std::vector<const ClassInfo*> classes;
    bool copyable = true;  ///< every class can be copied
  };
  Prototype buildPrototype(const TemplateData& t) const;
  /// A copy of a prototype: the same objects, fields and references as a build from the
  /// data, without reading the data again.
  std::unique_ptr<SceneObject> copyTemplate(const Prototype& prototype) const;

private:
  std::unique_ptr<SceneObject> buildTree(const ObjectDesc& d) const;
  void loadFields(const ObjectDesc& d, SceneObject& o, const std::string& file, LoadContext& ctx,
                  const std::string& path) const;

  Assets& assets_;
  const Registry& registry_;
};

}  // namespace wl
