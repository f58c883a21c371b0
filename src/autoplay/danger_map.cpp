#include "autoplay/danger_map.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "autoplay/judgement.h"
#include "autoplay/plane.h"

namespace wl {

using namespace judgement;

DangerMap::DangerMap(const BattleView& view, float later) : v_(view), later_(later) {
  for (const Foe& f : v_.foes) {
    const Vec2 toHero = v_.hero + v_.body - f.at;
    approach_.push_back({unit(toHero), std::max(0.f, length(toHero) - f.reach)});
  }
}

float DangerMap::gap(std::size_t i, Vec2 p, float t) const {
  // The foe walks at the hero as it stands now; that it may turn after the hero is allowed
  // for by a widening margin.
  const Foe& f = v_.foes[i];
  const float walked = kFoeSpeed * std::max(0.f, t + later_ - f.stunnedFor);
  const Vec2 at = f.at + approach_[i].direction * std::min(walked, approach_[i].room);
  return length(at - (p + v_.body)) - f.reach - kTurn * walked;
}

float DangerMap::slack(const Foe& f) const {
  const float spare = f.striking ? 0 : f.readyIn - kReadySpare;
  if (spare <= 0 || f.reach <= 0) return 0;
  // A chord of depth d across a circle of radius r is about 2·sqrt(2·r·d) long.
  const float chord = spare * kHeroSpeed;
  return std::min(f.reach / 2, chord * chord / (8 * f.reach));
}

float DangerMap::nearestGap(Vec2 p, float t) const {
  float g = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < v_.foes.size(); ++i) g = std::min(g, gap(i, p, t));
  return g;
}

float DangerMap::crowdGap(Vec2 p, float t) const {
  if (v_.foes.empty()) return kEnough;
  const float nearest = nearestGap(p, t);
  float sum = 0;
  for (std::size_t i = 0; i < v_.foes.size(); ++i) sum += std::exp(-(gap(i, p, t) - nearest) / kSoft);
  return std::min(kEnough, nearest - kSoft * std::log(sum));
}

bool DangerMap::shotHits(Vec2 p, float from, float to) const {
  const Vec2 target = p + v_.hitArea;
  for (const EnemyShot& s : v_.shots) {
    // Closest approach of the straight flight to the target within the time window.
    const Vec2 rel = s.at - target;
    const float speed2 = dot(s.velocity, s.velocity);
    const float t = speed2 > 0 ? std::clamp(-dot(rel, s.velocity) / speed2, from + later_, to + later_) : from + later_;
    if (length(rel + s.velocity * t) < s.reach + kShotMargin) return true;
  }
  return false;
}

bool DangerMap::targetFrom(Vec2 p, float t) const {
  for (const Foe& f : v_.foes)
    if (shotDistance(p, f.at + unit(p - f.at) * (kFoeSpeed * (t + later_))) < v_.shotRange) return true;
  return false;
}

float DangerMap::wallRoom(Vec2 p) const { return v_.arena.room(p + v_.body) - v_.bodyRadius; }

float DangerMap::retreatRoom(Vec2 p, float t) const {
  // Away from the crowd, the nearest enemies weighing most.
  Vec2 away{};
  for (const Foe& f : v_.foes) {
    const Vec2 at = f.at + unit(p - f.at) * (kFoeSpeed * (t + later_));
    const Vec2 d = p + v_.body - at;
    away = away + unit(d) * (1 / (dot(d, d) + 0.1f));
  }
  if (length(away) < 1e-6f) return kRetreatLen;
  away = unit(away);
  // The longest walk to the ground's edge along headings that fan out from straight away.
  const Vec2 from = p + v_.body;
  const Arena& ar = v_.arena;
  float best = 0;
  for (int k = -3; k <= 3; ++k) {
    const float a = static_cast<float>(k) * kRetreatSpread / 3;
    const Vec2 dir{away.x * std::cos(a) - away.y * std::sin(a), away.x * std::sin(a) + away.y * std::cos(a)};
    float reach = kRetreatLen;
    if (dir.x > 1e-6f) reach = std::min(reach, (ar.maxX - v_.bodyRadius - from.x) / dir.x);
    if (dir.x < -1e-6f) reach = std::min(reach, (ar.minX + v_.bodyRadius - from.x) / dir.x);
    if (dir.y > 1e-6f) reach = std::min(reach, (ar.maxY - v_.bodyRadius - from.y) / dir.y);
    if (dir.y < -1e-6f) reach = std::min(reach, (ar.minY + v_.bodyRadius - from.y) / dir.y);
    best = std::max(best, reach);
  }
  return best;
}

float DangerMap::worth(Vec2 p, float t) const {
  float w = crowdGap(p, t);
  w -= (kRetreatLen - retreatRoom(p, t)) * kRetreatCost;
  if (const float room = wallRoom(p); room < kWallRoom) w -= (kWallRoom - room) * kWallCost;
  if (!targetFrom(p, t)) w -= kNoTargetCost;
  // A fan of arrows spreads with distance: a lone enemy is fought near enough for most to land.
  if (v_.arrows > 1 && v_.foes.size() == 1)
    if (const float g = nearestGap(p, t); g > kFanGap) w -= (g - kFanGap) * kFanCost;
  if (shotHits(p, t, t + kShotLook)) w -= kShotCost;
  return w;
}

}  // namespace wl
