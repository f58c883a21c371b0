#pragma once
// What the autoplay may know of a running game: the scene as the dump shows it. Objects by
// path and tag, their positions, texts and controls, every registered field of their
// components by class and field name, and the static fields by "Class.field". It never
// names a game class, so the game's code can change without breaking the player.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/json_fwd.h"
#include "engine/object_record.h"

namespace wl {

class SceneReader {
public:
  explicit SceneReader(Engine& engine) : engine_(engine) {}

  /// The first live object carrying a component of this registered class, or nullptr.
  SceneObject* withComponent(const std::string& className) const;
  bool has(const SceneObject& o, const std::string& className) const;
  /// A component field as the dump writes it; null when the object has no such component or field.
  Json field(const SceneObject& o, const std::string& className, const std::string& name) const;
  /// The object a reference field names (its dump value is the object's path), or nullptr.
  SceneObject* referenced(const SceneObject& o, const std::string& className, const std::string& name) const;
  /// A static field by "Class.field"; null when there is none.
  Json global(const std::string& key) const;
  /// A live object by its path, or nullptr.
  SceneObject* at(const std::string& path) const;
  /// The active control bound to `handler` (with `arg`, unless it is negative), or nullptr.
  SceneObject* activeButton(const std::string& handler, int arg = -1) const;
  /// The text of a live object's text component, or "".
  std::string text(const SceneObject* o) const;
  /// Live direct children of `o`.
  std::vector<SceneObject*> children(const SceneObject& o) const;

private:
  const Component* component(const SceneObject& o, const std::string& className) const;
  Engine& engine_;
  struct Found {
    SceneObject* object = nullptr;
    std::uint64_t structure = ~0ull;
  };
  mutable std::map<std::string, Found> found_;  ///< withComponent's last answers
};

/// Live and shown: what a player can see and touch.
bool visible(const SceneObject* o);
/// Where an object stands, as the dump shows it; read from the engine's record, as the player
/// looks at many objects every frame.
inline Vec3 positionOf(const SceneObject& o) { return ObjectRecord::of(o).position(); }

}  // namespace wl
