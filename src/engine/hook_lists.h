#pragma once
// The components that override a per-step hook, kept in draw order (depth first, parents
// before children) as the tree changes, so a step calls them without walking the tree.
// One list per root; a pass reads them root after root.
#include <unordered_map>
#include <vector>

#include "platform/engine.h"

namespace wl {

class HookLists {
public:
  enum Pass { kFixed, kUpdate, kPasses };

  /// A new root and its subtree (a scene object or a clone).
  void adopted(SceneObject& root);
  /// Before `o` leaves its place: its components are held until placed() puts them back.
  void leaving(SceneObject& o);
  /// After `o` became the last child of its new parent (or the last root).
  void placed(SceneObject& o);
  /// Before destroyed objects go (the top-most ones): the destroyed leave their roots' lists.
  void removing(const std::vector<SceneObject*>& gone);
  void clear() { roots_.clear(); }

  /// Every listed component of the open scene, in draw order, copied so a pass may change the tree.
  const std::vector<Component*>& snapshot(Pass pass, const std::vector<std::unique_ptr<SceneObject>>& roots);

private:
  using Lists = std::vector<Component*>[kPasses];
  static void collect(SceneObject& subtree, Lists& into);
  static SceneObject& rootOf(SceneObject& o);
  std::unordered_map<const SceneObject*, Lists> roots_;
  Lists held_;
  std::vector<Component*> snapshot_;
};

}  // namespace wl
