#pragma once
// Where the hero walks and when it stands to shoot. The hero fires only while standing
// still and walks several times faster than any enemy, so the player kites: it stands
// where the enemies are farthest off, shoots while they come, and when they come too near
// it walks, around them and never through their reach, to the roomiest spot it can reach
// first, fetching pickups on the way when that is safe.
#include "autoplay/threat_reader.h"

namespace wl {

class KitingPlanner {
public:
  /// The stick's direction for this frame (unit length), or zero to stand still.
  Vec2 steer(const BattleView& view);
  /// Forgets the spot it was walking to (a new battle, a second life).
  void reset() { walking_ = false; }

private:
  bool walking_ = false;
  Vec2 goal_{};
};

}  // namespace wl
