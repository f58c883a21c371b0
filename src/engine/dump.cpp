/*
 * Writes the running game's state as one JSON object: engine counters, static fields, then each
 * object that is not destroyed. The registry's field lists drive the dump of statics and
 * components, so a newly registered field appears without a change here.
 */
#include "engine/dump.h"

#include "engine/fields.h"
#include "platform/animation.h"
#include "platform/ui.h"

namespace wl {

namespace {

Json vec3(Vec3 v) { return Json::array({v.x, v.y, v.z}); }

Json dumpObject(const Registry& registry, const SceneObject& o) {
  Json j;
  j["id"] = o.id();
  j["path"] = o.path();
  j["tag"] = o.tag();
  j["active"] = o.activeSelf();
  j["active_in_hierarchy"] = o.activeInHierarchy();
  j["position"] = vec3(o.position());
  j["scale"] = vec3(o.localScale());
  j["rotation"] = o.rotation();
  if (auto* t = o.get<Text>()) j["text"] = t->text;
  if (auto* i = o.get<Image>()) {
    // An Image without a sprite gives null, which tells it apart from an object without an Image,
    // where the key is absent.
    j["sprite"] = i->sprite.name.empty() ? Json() : Json(i->sprite.name);
    j["fill"] = i->fill;
  }
  if (auto* a = o.get<SkeletonAnimation>()) {
    j["animation"] = a->animation;
    j["flip"] = a->flip;
  }
  if (auto* b = o.get<Button>()) j["button"] = {{"handler", b->handler}, {"arg", b->arg}, {"interactable", b->interactable}};
  Json comps = Json::object();
  for (auto& c : o.components()) {
    const ClassInfo* cls = registry.classOf(*c);
    // Components whose class the registry does not know are left out without an error.
    if (!cls) continue;
    Json fields = Json::object();
    for (auto& f : cls->fields) fields[f.name] = dumpField(f, c.get());
    std::string key = cls->name;
    // Further components of one class get a number, so that none overwrites another: "Name",
    // "Name#2", "Name#3".
    for (int n = 2; comps.contains(key); ++n) key = cls->name + "#" + std::to_string(n);
    comps[key] = std::move(fields);
  }
  j["components"] = std::move(comps);
  return j;
}

}  // namespace

Json dumpState(Engine& engine) {
  Json j;
  j["scene"] = engine.sceneName();
  j["frame"] = engine.frame();
  j["fixed_steps"] = engine.fixedSteps();
  j["time_scale"] = engine.timeScale();
  // Statics belong to no object, so dumpField() gets null for the instance; the class name in the
  // key keeps equal field names apart.
  Json globals = Json::object();
  for (auto& cls : engine.registry().classes())
    for (auto& f : cls->statics) globals[cls->name + "." + f.name] = dumpField(f, nullptr);
  j["globals"] = std::move(globals);
  Json objects = Json::array();
  for (SceneObject* o : engine.objectsInOrder())
    if (!o->destroyed()) objects.push_back(dumpObject(engine.registry(), *o));
  j["objects"] = std::move(objects);
  if (engine.ads()) j["ads"] = engine.ads()->dump();
  return j;
}

}  // namespace wl
