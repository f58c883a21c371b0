#pragma once
// Where the hero can walk from where it stands, and how: a search over a grid of the ground
// that takes time into account, since the enemies close in while the hero walks. A point is
// reached only along a route that never enters an enemy's reach or a shot's path.
#include <vector>

#include "autoplay/danger_map.h"

namespace wl {

class RouteSearch {
public:
  struct Node {
    Vec2 at;
    float time = 0;  ///< seconds of walking from the hero
    int from = -1;   ///< the node before it on the route; -1 next to the hero
  };

  /// Searches from the hero's position in `map`'s view, as far as `horizon` seconds of walking.
  explicit RouteSearch(const DangerMap& map, float horizon);
  /// Every point reached, in the order the search reached them (the nearest in time first).
  const std::vector<Node>& reached() const { return reached_; }
  /// The reached node at the grid point nearest `p`, or -1.
  int find(Vec2 p) const;
  /// Where to head for on the way to node `i`: the farthest point of its route, within a short
  /// walk, that a straight walk reaches safely (so the hero cuts the grid's corners).
  Vec2 heading(int i) const;

private:
  int cellOf(Vec2 p) const;
  /// The hero may stand at `p` at time `t` of its walk.
  bool passable(Vec2 p, float t) const;
  bool straight(Vec2 from, Vec2 to) const;

  const DangerMap& map_;
  std::vector<float> need_;  // per foe, the smallest gap a route may leave
  int nx_ = 0, ny_ = 0;
  float x0_ = 0, y0_ = 0;
  std::vector<int> nodeOfCell_;  // -1 where unreached
  std::vector<Node> reached_;
};

}  // namespace wl
