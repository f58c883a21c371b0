/*
 * Turns parsed object descriptions into live trees in two passes: buildTree creates the objects
 * and components, then loadFields walks description and tree side by side and fills in the fields.
 * References are found by path through a FileContext, which needs the tree to exist already. A
 * template can also be built once with buildPrototype, after which copyTemplate clones that tree
 * and points its references at the clones. A field value that cannot be read ends in a LoadError
 * naming the file, object, component and field.
 */
#include "engine/object_builder.h"

#include "engine/engine.h"

#include <sstream>

#include "engine/color.h"
#include "engine/fields.h"
#include "engine/object_desc.h"
#include "engine/object_record.h"
#include "engine/physics_system.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/ui.h"

namespace wl {

namespace {

// Follows a slash-separated path down through children by name. Empty parts and "." stay in place,
// so "" and "." both give `from` itself and "a//./b" equals "a/b"; a missing child makes `from`
// null, which ends the loop.
SceneObject* walk(SceneObject* from, const std::string& rest) {
  std::stringstream parts(rest);
  std::string name;
  while (from && std::getline(parts, name, '/'))
    if (!name.empty() && name != ".") from = from->findChild(name);
  return from;
}

// Looks up what field values name. The roots are borrowed and must outlive this context; with
// relativeToRoot there must be at least one, as the front one is used.
class FileContext : public LoadContext {
public:
  FileContext(Assets& assets, std::vector<SceneObject*> roots, bool relativeToRoot)
      : assets_(assets), roots_(std::move(roots)), relative_(relativeToRoot) {}

  SceneObject& resolveObject(const std::string& path) override {
    SceneObject* found = nullptr;
    if (relative_) {
      found = walk(roots_.front(), path);
    } else {
      // The first part picks a root and the rest is walked below it: "Canvas/Bar/Fill" gives root
      // "Canvas", then "Bar/Fill"; "Canvas" alone leaves an empty rest and gives the root. Of two
      // roots with one name the earlier is used, even if the path exists just under the later.
      const std::string first = path.substr(0, path.find('/'));
      for (SceneObject* r : roots_)
        if (r->name() == first) {
          found = walk(r, path.size() > first.size() ? path.substr(first.size() + 1) : "");
          break;
        }
    }
    if (!found) throw std::invalid_argument("no object at path " + codec::quote(path));
    return *found;
  }
  Sprite resolveSprite(const std::string& name) override {
    const Sprite* s = assets_.sprite(name);
    if (!s) throw std::invalid_argument("no sprite named " + codec::quote(name));
    return *s;
  }
  void checkSound(const std::string& name) override {
    if (!assets_.hasSound(name)) throw std::invalid_argument("no sound named " + codec::quote(name));
  }

private:
  Assets& assets_;
  std::vector<SceneObject*> roots_;
  bool relative_;
};

std::string fieldWhere(const std::string& file, const std::string& path, const ClassInfo& cls,
                       const std::string& field) {
  return file + ": object " + codec::quote(path) + ": component " + cls.name + ": field " + codec::quote(field) + ": ";
}

void checkColor(const std::string& file, const std::string& path, const ClassInfo& cls, const std::string& field,
                const std::string& value) {
  if (!parseColor(value)) throw LoadError(fieldWhere(file, path, cls, field) + "a colour is written #rrggbb or #rrggbbaa");
}

}  // namespace

std::unique_ptr<SceneObject> ObjectBuilder::buildTree(const ObjectDesc& d) const {
  auto o = std::make_unique<ObjectRecord>(d.name, d.tag, d.active, d.position, d.scale, d.rotation);
  for (auto& c : d.components) o->addComponent(c.cls->make(), c.cls->hooks);
  for (auto& child : d.children) o->addChild(buildTree(child));
  return o;
}

// Expects `o` to be what buildTree made from `d`, since components and children are matched by
// index alone. `path` serves the messages and grows by one name at each level.
void ObjectBuilder::loadFields(const ObjectDesc& d, SceneObject& o, const std::string& file, LoadContext& ctx,
                               const std::string& path) const {
  for (std::size_t i = 0; i < d.components.size(); ++i) {
    const ClassInfo& cls = *d.components[i].cls;
    Component& comp = *o.components()[i];
    // The result of cls.field is dereferenced untested, so the keys must already have been checked
    // against the class.
    for (auto& [key, value] : d.components[i].fields.items()) {
      try {
        loadField(*cls.field(key), &comp, value, ctx);
      } catch (const std::exception& e) {
        throw LoadError(fieldWhere(file, path, cls, key) + e.what());
      }
    }
    // The handler is looked up by name among the target's components, and the first that offers it
    // is enough. The target's fields may not be loaded yet, but its components exist, which is all
    // this needs.
    if (auto* b = dynamic_cast<Button*>(&comp)) {
      if (!b->target) throw LoadError(fieldWhere(file, path, cls, "target") + "a button needs a target");
      const OpInfo* op = nullptr;
      for (auto& tc : b->target->components())
        if (const ClassInfo* tcls = registry_.classOf(*tc); tcls && (op = tcls->op(b->handler))) break;
      if (!op)
        throw LoadError(fieldWhere(file, path, cls, "handler") + "no component of " + codec::quote(b->target->name()) +
                        " offers " + codec::quote(b->handler));
    }
    if (auto* s = dynamic_cast<SkeletonAnimation*>(&comp)) {
      try {
        const SkeletonDesc& sk = assets_.skeleton(s->skeleton);
        if (!s->animation.empty() && !sk.animations.count(s->animation))
          throw LoadError(fieldWhere(file, path, cls, "animation") + "skeleton " + codec::quote(s->skeleton) + " has no " +
                          codec::quote(s->animation));
      } catch (const LoadError& e) {
        throw LoadError(fieldWhere(file, path, cls, "skeleton") + e.what());
      }
    }
    if (auto* t = dynamic_cast<Text*>(&comp)) {
      if (t->align != "left" && t->align != "center" && t->align != "right")
        throw LoadError(fieldWhere(file, path, cls, "align") + "expected \"left\", \"center\" or \"right\"");
      if (!t->font.empty() && t->font != "brush" && t->font != "sans")
        throw LoadError(fieldWhere(file, path, cls, "font") + "expected \"brush\" or \"sans\"");
      checkColor(file, path, cls, "color", t->color);
      if (!t->outline.empty()) checkColor(file, path, cls, "outline", t->outline);
    }
    if (auto* img = dynamic_cast<Image*>(&comp)) {
      const std::string& f = img->fill_from;
      if (f != "left" && f != "right" && f != "bottom" && f != "top")
        throw LoadError(fieldWhere(file, path, cls, "fill_from") + "expected \"left\", \"right\", \"bottom\" or \"top\"");
      checkColor(file, path, cls, "color", img->color);
    }
    if (auto refused = PhysicsSystem::refusal(comp, assets_.project()))
      throw LoadError(fieldWhere(file, path, cls, refused->field) + refused->reason);
  }
  for (std::size_t i = 0; i < d.children.size(); ++i)
    loadFields(d.children[i], *o.children()[i], file, ctx, path + "/" + d.children[i].name);
}

std::unique_ptr<SceneObject> ObjectBuilder::buildTemplate(const TemplateData& t) const {
  auto root = buildTree(t.root);
  FileContext ctx(assets_, {root.get()}, true);
  loadFields(t.root, *root, t.file, ctx, t.root.name);
  return root;
}

// The class list must stay in step with the tree, as copyTemplate reads it by position. A
// component without a registered class still takes a slot, as null, and makes copyable false.
ObjectBuilder::Prototype ObjectBuilder::buildPrototype(const TemplateData& t) const {
  Prototype p;
  p.tree = buildTemplate(t);
  forEachInTree(*p.tree, [&](SceneObject& o) {
    for (auto& c : o.components()) {
      const ClassInfo* cls = registry_.classOf(*c);
      p.classes.push_back(cls);
      p.copyable = p.copyable && cls && cls->copy;
    }
  });
  return p;
}

namespace {

/// Pairs each prototype object with its copy, in tree order; templates are small.
class CopyMap : public Relink {
public:
  std::vector<std::pair<const SceneObject*, SceneObject*>> objects;
  SceneObject* object(SceneObject* p) const override {
    for (auto& [from, to] : objects)
      if (from == p) return to;
    return p;  // not in the template (never the case for data references)
  }
  // A component has the same index in the copy as in the prototype, so its index on the original
  // object picks its copy. Null is caught first because p is dereferenced.
  Component* component(Component* p) const override {
    if (!p) return nullptr;
    SceneObject* to = object(&p->object());
    const auto& from = p->object().components();
    for (std::size_t i = 0; i < from.size(); ++i)
      if (from[i].get() == p) return to->components()[i].get();
    return p;
  }
};

}  // namespace

// Needs a prototype whose copyable is true: the classes and their copy functions are used
// untested.
std::unique_ptr<SceneObject> ObjectBuilder::copyTemplate(const Prototype& prototype) const {
  CopyMap map;
  std::size_t next = 0;  // the class of each component, in the order the copy meets them
  auto copyTree = [&](auto& self, const SceneObject& from) -> std::unique_ptr<SceneObject> {
    auto o = std::make_unique<ObjectRecord>(from.name(), from.tag(), from.activeSelf(), from.localPosition(),
                                            from.localScale(), from.rotation());
    map.objects.emplace_back(&from, o.get());
    o->reserve(from.components().size(), from.children().size());
    for (auto& c : from.components()) {
      const ClassInfo& cls = *prototype.classes[next++];
      o->addComponent(cls.copy(*c), cls.hooks);
    }
    for (auto& child : from.children()) o->addChild(self(self, *child));
    return o;
  };
  auto root = copyTree(copyTree, *prototype.tree);
  // Relinking waits until all objects are copied, since a reference may point further along the
  // tree. The map keeps the order copyTree met them in, so the index can restart: with two
  // components on the root and one on its child, the root takes classes 0 and 1 and the child 2 in
  // both passes.
  next = 0;
  for (auto& [from, to] : map.objects)
    for (auto& c : to->components())
      for (auto& f : prototype.classes[next++]->fields)
        if (f.type->refers) relinkField(f, c.get(), map);
  return root;
}

std::vector<std::unique_ptr<SceneObject>> ObjectBuilder::buildScene(const SceneData& s) {
  std::vector<std::unique_ptr<SceneObject>> roots;
  std::vector<SceneObject*> raw;
  // All roots are built before fields are read, so a field in the first root can refer to an
  // object in the last.
  for (auto& d : s.roots) {
    roots.push_back(buildTree(d));
    raw.push_back(roots.back().get());
  }
  FileContext ctx(assets_, raw, false);
  for (std::size_t i = 0; i < s.roots.size(); ++i) loadFields(s.roots[i], *roots[i], s.file, ctx, s.roots[i].name);
  return roots;
}

}  // namespace wl
