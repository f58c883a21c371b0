#pragma once
// What the player sees of a running battle in one frame: the hero, the enemies and how near
// they must come to strike, enemy shots in flight, pickups and the ground, all read from the
// scene as the dump shows it. A shot's speed is worked out from where it stood a moment ago, as
// an eye would.
#include <map>
#include <vector>

#include "autoplay/arena.h"
#include "autoplay/scene_reader.h"

namespace wl {

/// An enemy as a player sees it.
struct Foe {
  Vec2 at;                ///< its root's world position
  float reach = 0;        ///< it starts an attack once the hero's body centre is this close to `at`
  float readyIn = 0;      ///< seconds of the hero within reach before it may strike (0: at once)
  float stunnedFor = 0;   ///< seconds it still stands reeling from a hit, neither walking nor striking
  bool striking = false;  ///< an attack is under way: touching it now hurts
};

/// An enemy's shot in flight: it flies straight on.
struct EnemyShot {
  Vec2 at, velocity;
  float reach = 0;  ///< it hurts once the hero's hit area's centre is this close
};

struct BattleView {
  Vec2 hero;        ///< the hero's root
  Vec2 body;        ///< from the hero's root to the centre of its body, which enemies reach for
  Vec2 hitArea;     ///< from the hero's root to the centre of its hit area, which enemy shots hit
  float bodyRadius = 0;
  float shotRange = 0;     ///< the hero shoots an enemy nearer than this by `shotDistance`
  float volleyIn = 0;      ///< seconds of standing still until the next volley
  int arrows = 1;          ///< arrows in a volley, fanned out side by side
  /// The enemy the next volley flies at if it is fired now: the first one in range in the
  /// sprite layer's order, dying or not.
  struct Aim {
    bool any = false;
    bool dying = false;      ///< it takes no more hits
    float stunnedFor = 0;    ///< it ignores hits this much longer
    float distance = 0;
  } aim;
  std::vector<Foe> foes;   ///< in the sprite layer's order: the hero shoots the first one in range
  std::vector<EnemyShot> shots;
  std::vector<Vec2> pickups;
  Arena arena;
};

/// The hero aims by a distance that counts height twice over (the depth follows the height).
inline float shotDistance(Vec2 from, Vec2 to) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  return std::sqrt(dx * dx + 2 * dy * dy);
}

class ThreatReader {
public:
  ThreatReader(Engine& engine, const SceneReader& scene) : engine_(engine), scene_(scene) {}
  /// The battle as it stands; call once a frame.
  BattleView read(SceneObject& game);

private:
  /// Where an object stood a moment ago, and how fast it went since.
  struct Track {
    Vec2 at;
    double time = 0;
    Vec2 velocity;
  };
  Vec2 velocityOf(const SceneObject& o, Vec2 at, double now, std::map<int, Track>& seen);
  /// Radius of a circle collider in world units, or 0 when `o` has none.
  float circleRadius(const SceneObject& o) const;
  Vec2 circleOffset(const SceneObject& o) const;
  float foeReach(const SceneObject& foe) const;

  Engine& engine_;
  const SceneReader& scene_;
  const SceneObject* battle_ = nullptr;  // the battle the tracks and the arena belong to
  Arena arena_;                          // the walls stand still: read once a battle
  std::map<int, Track> tracks_;          // by object id
};

}  // namespace wl
