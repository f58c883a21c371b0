#pragma once
// How dangerous each point of the ground is, now and a moment from now, for one frame's view
// of the battle. Each enemy is taken to walk straight at the point at its top speed, so a
// gap that stays open here stays open whatever the enemies do.
#include <vector>

#include "autoplay/threat_reader.h"

namespace wl {

class DangerMap {
public:
  /// The map of `view`, or as it will be `later` seconds on if the hero stands still till then.
  DangerMap(const BattleView& view, float later = 0);
  const BattleView& view() const { return v_; }

  /// How far foe number `i` still has to walk before the hero, standing at `p` at time `t`
  /// (seconds from now), is within its reach; negative inside it.
  float gap(std::size_t i, Vec2 p, float t) const;
  /// How deep into foe `f`'s reach a route may cut: a foe strikes only once the hero has been
  /// within its reach for `readyIn` seconds, so a quick pass across the edge of a foe that is
  /// not ready is safe.
  float slack(const Foe& f) const;
  /// The smallest gap of any foe; infinite with none.
  float nearestGap(Vec2 p, float t) const;
  /// The nearest gap, made smaller where several enemies are about as near: a crowd closes
  /// in from more sides than one enemy does.
  float crowdGap(Vec2 p, float t) const;
  /// An enemy shot flies into the hero standing at `p` at some time between `from` and `to`.
  bool shotHits(Vec2 p, float from, float to) const;
  /// Some foe will be within the hero's shooting range at `p` by time `t`.
  bool targetFrom(Vec2 p, float t) const;
  /// How far the hero's body at `p` could still move towards the nearest wall.
  float wallRoom(Vec2 p) const;
  /// How far the hero at `p` at time `t` could walk away from the crowd before a wall stops it.
  float retreatRoom(Vec2 p, float t) const;
  /// What standing at `p` from time `t` on is worth: mostly the room the enemies leave, less
  /// for a spot pressed against a wall or with a wall behind it as the crowd comes, with
  /// nothing to shoot at or in a shot's path.
  float worth(Vec2 p, float t) const;

private:
  /// A foe's walk at the hero as it stands now: its direction, and how far it goes before
  /// the hero is within its reach.
  struct Approach {
    Vec2 direction;
    float room = 0;
  };
  const BattleView& v_;
  float later_;
  std::vector<Approach> approach_;  // by foe
};

}  // namespace wl
