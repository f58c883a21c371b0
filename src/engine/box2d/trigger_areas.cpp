/*
 * Keeps the set of overlapping trigger pairs and turns each change in it into an Enter or Leave
 * event. A pass has every living trigger on an enabled body query the layer trees for candidates,
 * then compares the sorted answer with that trigger's previous list to decide which pairs begin
 * and end. Each pair occupies one slot threaded on two lists: all live pairs in the order they
 * began, and the pairs in which one particular shape was found. Slots are named by index because
 * their vector can grow. Ids must rise as shapes are added, since comparing ids stands for
 * comparing age.
 */
#include "engine/box2d/trigger_areas.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace wl::physics {

namespace {

// Category 4 gives layer 2. A category of 0 counts 16 zeros and wraps to layer 0, so the result
// always indexes the 16 trees.
int layerOf(std::uint16_t category) { return std::countr_zero(category) % 16; }
// The order of the layers does not matter: 2 and 5, or 5 and 2, both give 2 * 16 + 5 = 37.
std::size_t layerPair(int a, int b) { return static_cast<std::size_t>(std::min(a, b) * 16 + std::max(a, b)); }
void* userDataOf(ShapeId id) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)); }
ShapeId idOf(void* userData) { return static_cast<ShapeId>(reinterpret_cast<std::uintptr_t>(userData)); }

b2AABB boxOf(const TriggerAreas::Area& a) {
  b2AABB box;
  a.shape->ComputeAABB(&box, a.body->GetTransform(), 0);
  return box;
}

}  // namespace

/// Collects the shapes of one tree that truly overlap the asking trigger.
struct TriggerAreas::Query {
  TriggerAreas& self;
  ShapeId askerId;
  const Area& asker;
  const b2DynamicTree& tree;
  bool sameLayerTriggers;  ///< both ask each other: only the one made first keeps the pair
  std::vector<ShapeId>& found;

  bool QueryCallback(int proxy) {
    const ShapeId id = idOf(tree.GetUserData(proxy));
    // With triggers 3 and 7 on one layer, 3 accepts 7 but 7 skips 3, so the pair is found once.
    // Returning true continues the tree query; false would stop it.
    if (id == askerId || (sameLayerTriggers && id < askerId)) return true;
    const Record* other = self.records_.find(id);
    if (!other) return true;
    const Area& b = other->area;
    // Box2D's own rules for a pair: two bodies, one of them dynamic, both enabled, each
    // shape's layer among those the other meets.
    if (b.body == asker.body || !b.body->IsEnabled()) return true;
    if (asker.body->GetType() != b2_dynamicBody && b.body->GetType() != b2_dynamicBody) return true;
    if (!(asker.category & b.mask) || !(b.category & asker.mask)) return true;
    // The shapes in the order Box2D's sensor contact tests them: a polygon before a circle,
    // else the one made first.
    const bool askerFirst = asker.shape->GetType() != b.shape->GetType()
                                ? asker.shape->GetType() == b2Shape::e_polygon
                                : askerId < id;
    const Area& first = askerFirst ? asker : b;
    const Area& second = askerFirst ? b : asker;
    // The tree stores enlarged boxes, so a candidate may still be clear of the asker; this tests
    // the real shapes.
    if (b2TestOverlap(first.shape, 0, second.shape, 0, first.body->GetTransform(), second.body->GetTransform()))
      found.push_back(id);
    return true;
  }
};

void TriggerAreas::add(ShapeId id, const Area& area) {
  Record& r = records_.add(id, Record{area, layerOf(area.category), b2_nullNode, {}, {}, -1});
  Tree& tree = treeOf(r);
  // Once a tree has been asked, refresh moves the proxy of every living member, so a late arrival
  // needs one now.
  if (tree.asked) place(id, r, tree);
  tree.members.push_back(id);
  if (area.trigger) {
    askers_.push_back(id);
    ++triggerCount_;
  }
}

void TriggerAreas::remove(ShapeId id, std::vector<TriggerEvent>& out) {
  Record* r = records_.find(id);
  if (!r) return;
  // Must come before the erase below, because endPair looks up the found shape's record.
  end(id, out);
  Tree& tree = treeOf(*r);
  if (r->proxy != b2_nullNode) tree.boxes.DestroyProxy(r->proxy);
  ++tree.gone;
  if (r->area.trigger) {
    ++askersGone_;
    --triggerCount_;
  }
  records_.erase(id);  // its entries in the lists of ids are skipped from now on
}

void TriggerAreas::end(ShapeId id, std::vector<TriggerEvent>& out) {
  Record* r = records_.find(id);
  if (!r) return;
  // Gathers the pairs this shape asked for and those in which it was found, before ending any,
  // because endPair rewrites the links walked here.
  ending_.clear();
  for (const Touch& t : r->touching) ending_.push_back(t.pair);
  for (int p = r->firstMet; p >= 0; p = pairSlots_[static_cast<std::size_t>(p)].nextMet) ending_.push_back(p);
  std::sort(ending_.begin(), ending_.end(), [this](int x, int y) {
    return pairSlots_[static_cast<std::size_t>(x)].since > pairSlots_[static_cast<std::size_t>(y)].since;
  });
  for (int p : ending_) {
    const Pair& pair = pairSlots_[static_cast<std::size_t>(p)];
    // The pair must also leave its asker's list, or the next pass would end or keep a freed slot.
    // That list runs from high to low ids: in 9, 7, 4 a search for 7 passes 9 and stops at 7.
    if (pair.found == id) {
      std::vector<Touch>& list = records_.find(pair.asker)->touching;
      list.erase(std::lower_bound(list.begin(), list.end(), id, [](const Touch& t, ShapeId v) { return t.other > v; }));
    }
    endPair(p, out);
  }
  r->touching.clear();
}

void TriggerAreas::pass(std::vector<TriggerEvent>& out) {
  // Counting from 1 makes the first pass differ from a tree's initial movedAtPass of 0, so the
  // tree gets refreshed.
  ++passes_;
  if (askersGone_ * 2 > askers_.size()) {
    std::erase_if(askers_, [this](ShapeId id) { return !records_.find(id); });
    askersGone_ = 0;
  }
  // Newest first, as Box2D's list of contacts keeps them.
  for (auto at = askers_.rbegin(); at != askers_.rend(); ++at) {
    const ShapeId id = *at;
    Record* asker = records_.find(id);
    if (!asker) continue;
    found_.clear();
    // A disabled body finds nothing, so all its trigger's old pairs end below.
    if (asker->area.body->IsEnabled()) find(id, *asker, found_);
    std::sort(found_.begin(), found_.end(), std::greater<>());
    // The new list against the last one, both newest first.
    touching_.clear();
    auto old = asker->touching.begin();
    const auto oldEnd = asker->touching.end();
    // Old 9, 7, 4 against found 9, 8, 4 keeps 9, begins 8, ends 7 and keeps 4. A kept entry
    // retains its slot, and so its place in the order of Stay events.
    for (ShapeId other : found_) {
      for (; old != oldEnd && old->other > other; ++old) endPair(old->pair, out);
      if (old != oldEnd && old->other == other) {
        touching_.push_back(*old++);
      } else {
        touching_.push_back({other, beginPair(id, *asker, other, *records_.find(other), out)});
      }
    }
    for (; old != oldEnd; ++old) endPair(old->pair, out);
    asker->touching.swap(touching_);
  }
}

void TriggerAreas::find(ShapeId id, Record& asker, std::vector<ShapeId>& found) {
  const b2AABB box = boxOf(asker.area);
  // Each round clears the lowest set bit: a mask of binary 1010 visits layer 1, then layer 3.
  for (unsigned mask = asker.area.mask; mask; mask &= mask - 1) {
    const int layer = std::countr_zero(mask);
    auto ask = [&](Tree& tree, bool sameLayerTriggers) {
      if (tree.members.size() == tree.gone) return;
      refresh(tree);
      Query q{*this, id, asker.area, tree.boxes, sameLayerTriggers, found};
      tree.boxes.Query(&q, box);
    };
    ask(solids_[static_cast<std::size_t>(layer)], false);
    // Triggers on layers 2 and 5 meet through the one on 2 alone. No pair is lost by this, as the
    // query requires both masks to agree.
    if (asker.area.trigger && layer >= asker.layer) ask(triggers_[static_cast<std::size_t>(layer)], layer == asker.layer);
  }
}

void TriggerAreas::place(ShapeId id, Record& r, Tree& tree) {
  const b2AABB box = boxOf(r.area);
  r.lastCenter = box.GetCenter();
  r.proxy = tree.boxes.CreateProxy(box, userDataOf(id));
}

void TriggerAreas::refresh(Tree& tree) {
  // Many triggers may ask one tree in a pass, but its boxes are moved only once, which relies on
  // bodies standing still during the pass.
  if (tree.movedAtPass == passes_) return;
  tree.movedAtPass = passes_;
  if (tree.gone * 2 > tree.members.size()) {
    std::erase_if(tree.members, [this](ShapeId id) { return !records_.find(id); });
    tree.gone = 0;
  }
  // A tree no trigger has asked yet holds no boxes: the first question builds it.
  const bool first = !tree.asked;
  tree.asked = true;
  for (ShapeId id : tree.members) {
    Record* r = records_.find(id);
    if (!r) continue;
    if (first) {
      place(id, *r, tree);
      continue;
    }
    const b2AABB box = boxOf(r->area);
    const b2Vec2 center = box.GetCenter();
    // The displacement lets the tree stretch the stored box along the motion, so a steady mover is
    // reinserted less often.
    tree.boxes.MoveProxy(r->proxy, box, center - r->lastCenter);
    r->lastCenter = center;
  }
}

int TriggerAreas::beginPair(ShapeId askerId, Record& asker, ShapeId foundId, Record& found,
                            std::vector<TriggerEvent>& out) {
  int p;
  if (!freePairs_.empty()) {
    p = freePairs_.back();
    freePairs_.pop_back();
  } else {
    p = static_cast<int>(pairSlots_.size());
    pairSlots_.emplace_back();
  }
  const bool askerFirst = askerId < foundId;
  // Taken only after the slot exists, since growing the vector would invalidate the reference.
  Pair& pair = pairSlots_[static_cast<std::size_t>(p)];
  // The pair joins the tail of the list of all pairs but the head of the found shape's list.
  pair = Pair{askerId, foundId, askerFirst ? asker.area.user : found.area.user,
              askerFirst ? found.area.user : asker.area.user, nextSince_++, lastPair_, -1, -1, found.firstMet};
  (lastPair_ >= 0 ? pairSlots_[static_cast<std::size_t>(lastPair_)].next : firstPair_) = p;
  lastPair_ = p;
  if (found.firstMet >= 0) pairSlots_[static_cast<std::size_t>(found.firstMet)].prevMet = p;
  found.firstMet = p;
  ++livePairs_;
  ++begun_[layerPair(asker.layer, found.layer)];
  out.push_back({TriggerPhase::Enter, pair.userA, pair.userB});
  return p;
}

// Unlinks the pair from both lists but leaves the asker's touching list to the caller: pass
// replaces it, end erases from it or clears it.
void TriggerAreas::endPair(int p, std::vector<TriggerEvent>& out) {
  const Pair pair = pairSlots_[static_cast<std::size_t>(p)];
  out.push_back({TriggerPhase::Leave, pair.userA, pair.userB});
  (pair.prev >= 0 ? pairSlots_[static_cast<std::size_t>(pair.prev)].next : firstPair_) = pair.next;
  (pair.next >= 0 ? pairSlots_[static_cast<std::size_t>(pair.next)].prev : lastPair_) = pair.prev;
  Record& found = *records_.find(pair.found);
  (pair.prevMet >= 0 ? pairSlots_[static_cast<std::size_t>(pair.prevMet)].nextMet : found.firstMet) = pair.nextMet;
  if (pair.nextMet >= 0) pairSlots_[static_cast<std::size_t>(pair.nextMet)].prevMet = pair.prevMet;
  freePairs_.push_back(p);
  --livePairs_;
}

void TriggerAreas::stays(std::vector<TriggerEvent>& out) const {
  // Follows the links rather than slot numbers, since a reused slot 0 may hold the newest pair.
  for (int p = firstPair_; p >= 0; p = pairSlots_[static_cast<std::size_t>(p)].next) {
    const Pair& pair = pairSlots_[static_cast<std::size_t>(p)];
    out.push_back({TriggerPhase::Stay, pair.userA, pair.userB});
  }
}

std::uint64_t TriggerAreas::begun(std::uint16_t a, std::uint16_t b) const {
  return begun_[layerPair(layerOf(a), layerOf(b))];
}

}  // namespace wl::physics
