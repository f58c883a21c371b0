/*
 * Keeps one list of hooked components per root and pass, in the order a depth-first walk meets
 * them. The lists are collected from the tree once, then edited as it changes. A move takes two
 * calls: leaving() while the old parent links still stand, and placed() once the new ones do. The
 * components wait in held_ between them, so one move must finish before the next begins.
 */
#include "engine/hook_lists.h"

#include <algorithm>

namespace wl {

namespace {

// Indexed by Pass, so the entries must stay in that enum's order.
constexpr Component::Hook kHookOf[HookLists::kPasses] = {Component::kFixedUpdate, Component::kUpdate};

bool within(const SceneObject* o, const SceneObject& root) {
  for (; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

}  // namespace

void HookLists::collect(SceneObject& o, Lists& into) {
  for (auto& c : o.components())
    for (int p = 0; p < kPasses; ++p)
      if (c->hooks(kHookOf[p])) into[p].push_back(c.get());
  for (auto& child : o.children()) collect(*child, into);
}

SceneObject& HookLists::rootOf(SceneObject& o) {
  SceneObject* r = &o;
  while (r->parent()) r = r->parent();
  return *r;
}

void HookLists::adopted(SceneObject& root) {
  Lists& lists = roots_[&root];
  for (auto& l : lists) l.clear();
  collect(root, lists);
}

void HookLists::leaving(SceneObject& o) {
  for (auto& h : held_) h.clear();
  if (!o.parent()) {
    if (auto it = roots_.find(&o); it != roots_.end()) {
      for (int p = 0; p < kPasses; ++p) held_[p] = std::move(it->second[p]);
      roots_.erase(it);
    }
    return;
  }
  Lists& lists = roots_[&rootOf(o)];
  for (int p = 0; p < kPasses; ++p) {
    auto below = [&o](Component* c) { return within(&c->object(), o); };
    // Copied out before the erase, in list order, so the moved subtree keeps its own draw order.
    std::copy_if(lists[p].begin(), lists[p].end(), std::back_inserter(held_[p]), below);
    std::erase_if(lists[p], below);
  }
}

void HookLists::placed(SceneObject& o) {
  if (!o.parent()) {
    Lists& lists = roots_[&o];
    for (int p = 0; p < kPasses; ++p) lists[p] = std::move(held_[p]);
    return;
  }
  SceneObject& parent = *o.parent();
  SceneObject& root = rootOf(parent);
  Lists& lists = roots_[&root];
  for (int p = 0; p < kPasses; ++p) {
    auto& list = lists[p];
    // In the list A, P, Q, B with Q below P, a new child of P goes in at 3, before B; a child of
    // the root goes at the end.
    std::size_t at = list.size();
    if (&parent != &root && !held_[p].empty()) {
      // The new last child follows everything else below its parent.
      while (at > 0 && !within(&list[at - 1]->object(), parent)) --at;
      if (at == 0) {  // nothing below the parent is listed: list the whole root again
        for (auto& l : lists) l.clear();
        // The tree already contains the moved subtree, so this walk lists it for both passes;
        // inserting the held components too would double them.
        collect(root, lists);
        return;
      }
    }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), held_[p].begin(), held_[p].end());
  }
}

void HookLists::removing(const std::vector<SceneObject*>& gone) {
  std::vector<const SceneObject*> cleaned;
  for (SceneObject* o : gone) {
    if (!o->parent()) {
      roots_.erase(o);
      continue;
    }
    const SceneObject* root = &rootOf(*o);
    // One sweep drops every destroyed component under a root, whichever object led here, so each
    // root needs only one.
    if (std::find(cleaned.begin(), cleaned.end(), root) != cleaned.end()) continue;
    cleaned.push_back(root);
    for (auto& l : roots_[root]) std::erase_if(l, [](Component* c) { return c->object().destroyed(); });
  }
}

const std::vector<Component*>& HookLists::snapshot(Pass pass, const std::vector<std::unique_ptr<SceneObject>>& roots) {
  // The order comes from the given roots, since the map has none. The next call overwrites the
  // result.
  snapshot_.clear();
  for (auto& r : roots)
    if (auto it = roots_.find(r.get()); it != roots_.end())
      snapshot_.insert(snapshot_.end(), it->second[pass].begin(), it->second[pass].end());
  return snapshot_;
}

}  // namespace wl
