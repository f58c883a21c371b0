#include "autoplay/kiting_planner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "autoplay/danger_map.h"
#include "autoplay/judgement.h"
#include "autoplay/plane.h"
#include "autoplay/route_search.h"

namespace wl {

using namespace judgement;

namespace {

struct Choice {
  int node = -1;
  float score = -std::numeric_limits<float>::infinity();
  bool good = false;  ///< a spot to stand on for a while, not just the least bad way out
};

/// What walking to node `i` and standing there is worth: the spot on arrival, less the walk,
/// more for a pickup lying there.
float routeWorth(const DangerMap& map, const RouteSearch& routes, int i) {
  const RouteSearch::Node& n = routes.reached()[i];
  float w = map.worth(n.at, n.time) - kTravelCost * n.time;
  for (Vec2 p : map.view().pickups)
    if (length(p - map.view().body - n.at) < kCell) w += kPickupBonus;
  return w;
}

/// A spot the enemies reach as soon as the hero does is no place to stand.
bool standable(const DangerMap& map, const RouteSearch::Node& n) {
  return map.nearestGap(n.at, n.time) >= kStandGap + kStandFor * kFoeSpeed;
}

/// The best spot to walk to; with no spot to stand on, the one the enemies reach last.
Choice pick(const DangerMap& map, const RouteSearch& routes) {
  Choice best;
  for (int i = 0; i < static_cast<int>(routes.reached().size()); ++i) {
    const RouteSearch::Node& n = routes.reached()[i];
    const bool good = standable(map, n);
    if (!good && best.good) continue;
    const float score = good ? routeWorth(map, routes, i) : map.nearestGap(n.at, n.time);
    if ((good && !best.good) || score > best.score) best = {i, score, good};
  }
  return best;
}

/// The battle as it will stand once the hero has walked to `at`, `t` seconds from now: the
/// enemies chased it there and the shots flew on.
BattleView after(const BattleView& v, Vec2 at, float t) {
  BattleView w = v;
  w.hero = at;
  for (Foe& f : w.foes) {
    const float walked = kFoeSpeed * std::max(0.f, t - f.stunnedFor);
    const Vec2 toHero = at + v.body - f.at;
    f.at = f.at + unit(toHero) * std::min(walked, std::max(0.f, length(toHero) - f.reach));
    f.stunnedFor = std::max(0.f, f.stunnedFor - t);
  }
  for (EnemyShot& s : w.shots) s.at = s.at + s.velocity * t;
  return w;
}

/// How good the next move will be from `at`, reached at `t` and stood on a while: a dead end
/// the enemies close is worth little however roomy it is on arrival.
float nextMove(const BattleView& v, Vec2 at, float t) {
  const BattleView later = after(v, at, t);
  const DangerMap map(later, kNextAfter);
  const Choice c = pick(map, RouteSearch(map, kNextHorizon));
  return c.good ? c.score : kDeadEnd + c.score;
}

/// With no safe route anywhere: the heading that leaves the hero least deep in any reach a moment from now.
Vec2 escape(const DangerMap& map) {
  const BattleView& v = map.view();
  Vec2 best{};
  float bestDepth = -std::numeric_limits<float>::infinity();
  for (int k = 0; k < 32; ++k) {
    const float a = static_cast<float>(k) * 3.14159265f / 16;
    const Vec2 dir{std::cos(a), std::sin(a)};
    const Vec2 p = v.hero + dir * (kHeroSpeed * kEscapeLook);
    if (map.wallRoom(p) < 0) continue;
    float depth = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < v.foes.size(); ++i)
      depth = std::min(depth, map.gap(i, p, kEscapeLook) + map.slack(v.foes[i]));
    if (depth > bestDepth) {
      bestDepth = depth;
      best = dir;
    }
  }
  return best;
}

/// The next volley, fired now, would fly at an enemy that is dying, or still reeling from the
/// last hit when the arrow arrives: the arrow is spent on it for nothing.
bool volleyWasted(const BattleView& v) {
  return v.aim.any && (v.aim.dying || v.aim.stunnedFor > v.aim.distance / kArrowSpeed);
}

}  // namespace

Vec2 KitingPlanner::steer(const BattleView& v) {
  const DangerMap map(v);
  const RouteSearch routes(map, kHorizon);
  // The spots most worth walking to on arrival, weighed again by the move they leave.
  std::vector<Choice> spots;
  for (int i = 0; i < static_cast<int>(routes.reached().size()); ++i)
    if (standable(map, routes.reached()[i])) spots.push_back({i, routeWorth(map, routes, i), true});
  const std::size_t keep = std::min(spots.size(), static_cast<std::size_t>(kSpotsWeighed));
  std::partial_sort(spots.begin(), spots.begin() + static_cast<std::ptrdiff_t>(keep), spots.end(),
                    [](const Choice& a, const Choice& b) { return a.score > b.score || (a.score == b.score && a.node < b.node); });
  spots.resize(keep);
  const auto total = [&](const Choice& c) {
    const RouteSearch::Node& n = routes.reached()[c.node];
    return c.score + kNextWeight * nextMove(v, n.at, n.time);
  };
  Choice best;
  for (Choice& c : spots) {
    c.score = total(c);
    if (c.score > best.score) best = c;
  }
  if (!best.good) best = pick(map, routes);  // no spot to stand on: the least bad way out

  if (walking_) {
    const int goal = routes.find(goal_);
    float goalScore = -std::numeric_limits<float>::infinity();
    if (goal >= 0 && standable(map, routes.reached()[goal])) {
      // Among the spots weighed already, the goal's score is known: no second search for it.
      const auto weighed = std::find_if(spots.begin(), spots.end(), [goal](const Choice& c) { return c.node == goal; });
      goalScore = weighed != spots.end() ? weighed->score : total({goal, routeWorth(map, routes, goal), true});
    }
    if (best.node >= 0 && (goal < 0 || (best.good && best.score > goalScore + kGoalSwitch)))
      goal_ = routes.reached()[best.node].at;
    else if (goal < 0) walking_ = false;
    if (length(goal_ - v.hero) < kArrived) walking_ = false;
    if (walking_) {
      const int node = routes.find(goal_);
      return unit((node < 0 ? goal_ : routes.heading(node)) - v.hero);
    }
  }
  bool threatened = map.shotHits(v.hero, 0, kShotLook);
  for (std::size_t i = 0; i < v.foes.size(); ++i) {
    const Foe& f = v.foes[i];
    const float g = map.gap(i, v.hero, 0);
    const float spare = f.striking ? 0 : f.readyIn;
    if (std::max(0.f, g) / kFoeSpeed + (g < 0 ? spare - (-g) / (kHeroSpeed - kFoeSpeed) : spare) < kStandGap / kFoeSpeed) threatened = true;
  }
  // Staying is weighed against the best spot only where nothing forces a move (a search less).
  const auto stay = [&] { return map.worth(v.hero, 0) + kNextWeight * nextMove(v, v.hero, kWaitLook); };
  const bool better = !threatened && best.good && best.score > stay() + kLeaveGain;
  if (!threatened && !better) {
    if (v.volleyIn > kVolleyHold || !volleyWasted(v)) return {};
    // The volley would be spent on an enemy that takes no hit: step towards the best spot
    // instead, which holds the volley back until a target that does is first in line.
    return best.node >= 0 ? unit(routes.heading(best.node) - v.hero) : escape(map);
  }
  if (best.node < 0) return threatened ? escape(map) : Vec2{};
  walking_ = true;
  goal_ = routes.reached()[best.node].at;
  return unit(routes.heading(best.node) - v.hero);
}

}  // namespace wl
