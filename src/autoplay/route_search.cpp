/*
 * Finds where the hero can walk within a time horizon and the quickest grid route to each place.
 * The constructor does all the searching: it lays a grid over the reachable ground, then spreads
 * outwards from the hero in order of arrival time, testing each point for the moment the hero
 * would be there. The other methods only read that result, so the DangerMap, which is held by
 * reference, must outlive the search.
 */
#include "autoplay/route_search.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>

#include "autoplay/judgement.h"
#include "autoplay/plane.h"

namespace wl {

using namespace judgement;

namespace {

constexpr float kEdge = 0.05f;  // grid points keep this much room to the walls

}  // namespace

RouteSearch::RouteSearch(const DangerMap& map, float horizon) : map_(map) {
  const BattleView& v = map.view();
  // The grid covers the ground within a walk of the horizon.
  const float reach = kHeroSpeed * horizon;
  // Rounding to multiples of kCell pins the grid to the world rather than to the hero, so a goal
  // kept from an earlier frame still falls on a grid point. With the hero at x = 1.1 and a reach
  // of 8.25, -7.15 rounds up to -7.0.
  x0_ = std::ceil(std::max(v.arena.minX, v.hero.x - reach) / kCell) * kCell;
  y0_ = std::ceil(std::max(v.arena.minY, v.hero.y - reach) / kCell) * kCell;
  nx_ = std::max(0, static_cast<int>((std::min(v.arena.maxX, v.hero.x + reach) - x0_) / kCell) + 1);
  ny_ = std::max(0, static_cast<int>((std::min(v.arena.maxY, v.hero.y + reach) - y0_) / kCell) + 1);
  nodeOfCell_.assign(static_cast<std::size_t>(nx_ * ny_), -1);

  // Each foe must stay at least the route's margin away, or, when nearer already, no nearer;
  // less the depth a quick pass may cut into its reach.
  for (std::size_t i = 0; i < v.foes.size(); ++i)
    need_.push_back(std::min(kPathMargin, map.gap(i, v.hero, 0)) - map.slack(v.foes[i]) - 1e-3f);

  using Entry = std::pair<float, int>;  // time, cell; ties go to the lower cell, so the search is repeatable
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  std::vector<float> best(nodeOfCell_.size(), 1e9f);
  std::vector<int> parent(nodeOfCell_.size(), -1);
  const auto at = [&](int cell) { return Vec2{x0_ + kCell * (cell % nx_), y0_ + kCell * (cell / nx_)}; };
  const auto offer = [&](int cell, float t, int from) {
    // A refused cell keeps its old best time, so another neighbour may still offer it at a
    // different time, when the enemies stand elsewhere.
    if (t >= best[cell] || t > horizon || !passable(at(cell), t)) return;
    best[cell] = t;
    parent[cell] = from;
    open.push({t, cell});
  };
  const int hx = static_cast<int>(std::floor((v.hero.x - x0_) / kCell));
  const int hy = static_cast<int>(std::floor((v.hero.y - y0_) / kCell));
  for (int j = hy; j <= hy + 1; ++j)
    for (int i = hx; i <= hx + 1; ++i)
      if (i >= 0 && j >= 0 && i < nx_ && j < ny_) {
        const int cell = j * nx_ + i;
        offer(cell, length(at(cell) - v.hero) / kHeroSpeed, -1);
      }
  while (!open.empty()) {
    const auto [t, cell] = open.top();
    open.pop();
    // A cell offered again at a better time leaves its older entry in the queue; that entry is
    // dropped here, and a cell becomes a node only once.
    if (t > best[cell] || nodeOfCell_[cell] >= 0) continue;
    nodeOfCell_[cell] = static_cast<int>(reached_.size());
    // The parent was settled before it offered this cell, so its node index is already known.
    reached_.push_back({at(cell), t, parent[cell] < 0 ? -1 : nodeOfCell_[parent[cell]]});
    const int i = cell % nx_, j = cell / nx_;
    for (int dj = -1; dj <= 1; ++dj)
      for (int di = -1; di <= 1; ++di) {
        const int ni = i + di, nj = j + dj;
        if ((di == 0 && dj == 0) || ni < 0 || nj < 0 || ni >= nx_ || nj >= ny_) continue;
        // A straight step takes 0.25 / 3.3, about 0.076 seconds, and a diagonal one about 0.107.
        offer(nj * nx_ + ni, t + kCell * std::sqrt(static_cast<float>(di * di + dj * dj)) / kHeroSpeed, cell);
      }
  }
}

int RouteSearch::cellOf(Vec2 p) const {
  const int i = static_cast<int>(std::lround((p.x - x0_) / kCell)), j = static_cast<int>(std::lround((p.y - y0_) / kCell));
  return i < 0 || j < 0 || i >= nx_ || j >= ny_ ? -1 : j * nx_ + i;
}

int RouteSearch::find(Vec2 p) const {
  const int cell = cellOf(p);
  return cell < 0 ? -1 : nodeOfCell_[cell];
}

bool RouteSearch::passable(Vec2 p, float t) const {
  const BattleView& v = map_.view();
  if (map_.wallRoom(p) < kEdge) return false;
  for (std::size_t i = 0; i < v.foes.size(); ++i)
    if (map_.gap(i, p, t) < need_[i]) return false;
  // The shot test spans one straight step's time before and after arrival, so a shot crossing
  // while the hero is between points counts too.
  return !map_.shotHits(p, std::max(0.f, t - kCell / kHeroSpeed), t + kCell / kHeroSpeed);
}

bool RouteSearch::straight(Vec2 from, Vec2 to) const {
  const float dist = length(to - from);
  // Samples lie at most half a cell apart. A zero distance gives no steps and passes.
  const int steps = static_cast<int>(std::ceil(dist / (kCell / 2)));
  for (int k = 1; k <= steps; ++k) {
    const float along = dist * static_cast<float>(k) / static_cast<float>(steps);
    if (!passable(from + unit(to - from) * along, along / kHeroSpeed)) return false;
  }
  return true;
}

Vec2 RouteSearch::heading(int i) const {
  std::vector<int> route;
  for (int n = i; n >= 0; n = reached_[n].from) route.push_back(n);
  const Vec2 hero = map_.view().hero;
  // The route runs from goal back to start, so its last entry is the point next to the hero, the
  // fallback when nothing farther can be walked to straight.
  Vec2 aim = reached_[route.back()].at;
  for (auto n = route.rbegin(); n != route.rend(); ++n) {
    const Vec2 p = reached_[*n].at;
    if (length(p - hero) > kLead) break;
    if (!straight(hero, p)) {
      if (length(aim - hero) > kArrived) break;
      continue;  // the first cells may lie behind a corner the grid rounds
    }
    aim = p;
  }
  return aim;
}

}  // namespace wl
