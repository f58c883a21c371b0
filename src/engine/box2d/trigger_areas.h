#pragma once
// Which shapes overlap a trigger, found apart from Box2D's contacts: a trigger area that
// meets only a few layers (an enemy's sight meets only the hero) is tested against the
// shapes of those layers alone, never paired in the broadphase with every other shape.
//
// Each layer keeps two of Box2D's dynamic trees of boxes, one of its solid shapes and one of
// its triggers, filled once some trigger asks it (the walls' or the sight areas' never are).
// Before each step every trigger queries the trees of the layers it meets, tests each
// candidate's true overlap with Box2D's b2TestOverlap, at the bodies' places as
// the step begins (where Box2D tests its sensor contacts), and keeps what it overlaps sorted
// by shape id. Enter and Leave come from comparing that list with the last step's, so each
// pair is found or ended in time proportional to the trigger's own overlaps. Of two triggers
// that meet, the one on the lower layer asks (on one layer, the one made first). Events come
// newest first, as they came from Box2D's list of contacts.
#include <array>
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "engine/box2d/id_table.h"
#include "engine/box2d/physics_world.h"

namespace wl::physics {

class TriggerAreas {
public:
  /// A shape as the overlap test sees it.
  struct Area {
    const b2Shape* shape;  ///< in its body's frame; must outlive the area
    b2Body* body;          ///< its place, type and whether it is enabled are read from here
    std::uint64_t user;
    std::uint16_t category, mask;  ///< a single layer bit, and the layers it meets
    bool trigger;
  };

  void add(ShapeId id, const Area& area);
  /// Ends the area's overlaps, with Leave events in `out` (the latest to begin first), and forgets it.
  void remove(ShapeId id, std::vector<TriggerEvent>& out);
  /// Ends the area's overlaps as `remove` does, but keeps it: its body was disabled.
  void end(ShapeId id, std::vector<TriggerEvent>& out);
  /// Tests every trigger at its body's current place: Leave and Enter events into `out`, by
  /// trigger and then by the other shape, the shape made last first.
  void pass(std::vector<TriggerEvent>& out);
  /// One Stay per overlapping pair, in the order the pairs first touched.
  void stays(std::vector<TriggerEvent>& out) const;

  std::size_t pairs() const { return livePairs_; }
  std::size_t triggers() const { return triggerCount_; }
  /// Pairs of shapes on layers `a` and `b` that began to overlap, ever.
  std::uint64_t begun(std::uint16_t a, std::uint16_t b) const;

private:
  struct Touch {
    ShapeId other;
    int pair;
  };
  struct Record {
    Area area;
    int layer;                ///< the bit number of its category
    int proxy;                ///< in its layer's tree of solids or of triggers, once that is asked
    b2Vec2 lastCenter;        ///< of its box when its proxy was last moved, to predict its motion
    std::vector<Touch> touching;  ///< as the asking trigger, by the other's id, highest first
    int firstMet = -1;        ///< the first pair in which another trigger found this area
  };
  struct Pair {
    ShapeId asker, found;
    std::uint64_t userA, userB;  ///< of the shape made first, then of the other
    std::uint64_t since;         ///< when it began, among all pairs
    int prev, next;              ///< in the order pairs first touched
    int prevMet, nextMet;        ///< among the found area's pairs
  };
  struct Tree {
    b2DynamicTree boxes;
    std::vector<ShapeId> members;  ///< in id order, with those gone until there are many
    std::size_t gone = 0;
    std::uint64_t movedAtPass = 0;  ///< the pass that last brought its boxes up to date
    bool asked = false;  ///< some trigger has queried it: until then its members have no boxes
  };
  struct Query;

  static constexpr int kLayers = 16;
  Tree& treeOf(const Record& r) { return (r.area.trigger ? triggers_ : solids_)[static_cast<std::size_t>(r.layer)]; }
  void place(ShapeId id, Record& r, Tree& tree);
  void refresh(Tree& tree);
  void find(ShapeId id, Record& asker, std::vector<ShapeId>& found);
  int beginPair(ShapeId askerId, Record& asker, ShapeId foundId, Record& found, std::vector<TriggerEvent>& out);
  void endPair(int pair, std::vector<TriggerEvent>& out);

  IdTable<Record> records_;
  std::array<Tree, kLayers> solids_, triggers_;
  std::vector<ShapeId> askers_;  ///< every trigger, in id order, with those gone until there are many
  std::size_t askersGone_ = 0, triggerCount_ = 0;
  std::vector<Pair> pairSlots_;
  std::vector<int> freePairs_;
  int firstPair_ = -1, lastPair_ = -1;
  std::size_t livePairs_ = 0;
  std::uint64_t nextSince_ = 0, passes_ = 0;
  std::array<std::uint64_t, kLayers * kLayers> begun_{};
  std::vector<ShapeId> found_;  ///< scratch of one trigger's overlaps
  std::vector<Touch> touching_;  ///< scratch of its new list
  std::vector<int> ending_;     ///< scratch of the pairs one removal ends
};

}  // namespace wl::physics
