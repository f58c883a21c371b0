/*
 * Turns the scene into the BattleView that the planner weighs: the hero, its next volley, the
 * enemies, their shots and the pickups. Each call to read builds a fresh view from fields looked
 * up by name. Only the arena and the tracks used to measure shot speeds last from call to call,
 * and both start anew when a different battle object is passed in.
 */
#include "autoplay/threat_reader.h"

#include <algorithm>
#include <cmath>

#include "autoplay/game_names.h"
#include "autoplay/judgement.h"
#include "autoplay/plane.h"
#include "engine/json.h"
#include "platform/physics.h"

namespace wl {

using judgement::kStunned;
using namespace game_names;

namespace {

constexpr double kSpeedWindow = 0.1;  // seconds of game time a speed is measured over

float number(const Json& j, float fallback = 0) { return j.is_number() ? j.get<float>() : fallback; }

}  // namespace

float ThreatReader::circleRadius(const SceneObject& o) const {
  const auto* circle = o.get<CircleCollider2D>();
  const Vec2 scale = o.worldScale();
  // The larger axis scale is taken, regardless of sign: radius 0.5 under scale (-2, 1) gives 1.
  // Without a circle collider the radius is 0.
  return (circle ? circle->radius : 0) * std::max(std::abs(scale.x), std::abs(scale.y));
}

Vec2 ThreatReader::circleOffset(const SceneObject& o) const {
  const auto* circle = o.get<CircleCollider2D>();
  const Vec2 scale = o.worldScale(), offset = circle ? circle->offset : Vec2{};
  // The sign of the scale is kept here, so the offset flips with a mirrored object.
  return {offset.x * scale.x, offset.y * scale.y};
}

float ThreatReader::foeReach(const SceneObject& foe) const {
  // The area that starts its attack when the hero's body enters it.
  for (SceneObject* part : scene_.children(foe))
    if (scene_.has(*part, kEnemyAttackArea)) return circleRadius(*part);
  return 0;
}

Vec2 ThreatReader::velocityOf(const SceneObject& o, Vec2 at, double now, std::map<int, Track>& seen) {
  const auto last = tracks_.find(o.id());
  // A shot seen for the first time has zero velocity until a full window has passed; between
  // measurements the last velocity stands. Moving 0.3 units in 0.1 seconds gives 3 units a second.
  Track t = last == tracks_.end() ? Track{at, now, {}} : last->second;
  if (now - t.time >= kSpeedWindow) {
    t.velocity = (at - t.at) * static_cast<float>(1 / (now - t.time));
    t.at = at;
    t.time = now;
  }
  seen[o.id()] = t;
  return t.velocity;
}

BattleView ThreatReader::read(SceneObject& game) {
  if (battle_ != &game) {
    battle_ = &game;
    arena_ = readArena(engine_.objectsInOrder());
    tracks_.clear();
  }
  // Time is counted in fixed steps, so measured speeds follow game time and not the frame rate.
  const double now = static_cast<double>(engine_.fixedSteps()) * engine_.project().fixed_step;
  BattleView v;
  v.arena = arena_;
  if (SceneObject* hero = scene_.referenced(game, kBattle, "sp_role")) {
    v.hero = flat(positionOf(*hero));
    v.body = circleOffset(*hero);
    v.bodyRadius = circleRadius(*hero);
    for (SceneObject* part : scene_.children(*hero))
      if (part->tag() == "role_hit") v.hitArea = circleOffset(*part);
  }
  v.shotRange = number(scene_.global("Game.level_shoot_dis"), 5);
  // Time left until the next volley: an interval of 0.5 with the counter at 0.2 leaves 0.3
  // seconds. It never goes below 0.
  v.volleyIn = std::max(0.f, number(scene_.global("Game.level_shoot_speed"), 0.5f) -
                                 number(scene_.field(game, kBattle, "counter_shoot")));
  v.arrows = static_cast<int>(number(scene_.field(game, kBattle, "role_shoot_num"), 1));
  const float heroHitRadius = [&] {
    if (SceneObject* hero = scene_.referenced(game, kBattle, "sp_role"))
      for (SceneObject* part : scene_.children(*hero))
        if (part->tag() == "role_hit") return circleRadius(*part);
    return 0.f;
  }();
  std::map<int, Track> seen;  // what is gone is forgotten
  if (SceneObject* sprites = scene_.referenced(game, kBattle, "sp_layer"))
    for (SceneObject* child : scene_.children(*sprites)) {
      const Vec2 at = flat(positionOf(*child));
      if (child->tag() == kEnemyTag) {
        // An enemy whose health cannot be read counts as 0 and so as dying.
        const bool dying =
            number(scene_.field(*child, kEnemy, "enemy_hp")) <= 0 || scene_.field(*child, kEnemy, "in_dead") == true;
        // An enemy hit 0.2 seconds ago reels for at most 0.3 more.
        const float stunnedFor = scene_.field(*child, kEnemy, "be_hiting") == true
                                     ? std::max(0.f, kStunned - number(scene_.field(*child, kEnemy, "hiting_time")))
                                     : 0;
        // The first enemy in child order within range becomes the aim. This comes before the dying
        // are skipped, because the planner must know when a volley would be wasted on one.
        if (!v.aim.any && shotDistance(v.hero, at) < v.shotRange)
          v.aim = {true, dying, stunnedFor, length(at - v.hero)};
        if (dying) continue;
        Foe f;
        f.at = at;
        // Adding the hero's body radius lets the hero be treated as a point when gaps are
        // measured.
        f.reach = foeReach(*child) + v.bodyRadius;
        f.readyIn = std::max(0.f, number(scene_.field(*child, kEnemy, "atk_delay")));
        f.striking = scene_.field(*child, kEnemy, "atk_ing") == true;
        f.stunnedFor = stunnedFor;
        v.foes.push_back(f);
      } else if (scene_.has(*child, kEnemyShot)) {
        v.shots.push_back({at, velocityOf(*child, at, now, seen), circleRadius(*child) + heroHitRadius});
      }
    }
  if (SceneObject* map = scene_.referenced(game, kBattle, "map_layer"))
    for (SceneObject* child : scene_.children(*map))
      if (scene_.has(*child, kPickup)) v.pickups.push_back(flat(positionOf(*child)));
  // Only shots met in this pass were copied to `seen`, so replacing the map drops the tracks of
  // the rest.
  tracks_ = std::move(seen);
  return v;
}

}  // namespace wl
