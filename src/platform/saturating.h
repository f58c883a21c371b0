#pragma once
// Sums and products of the game's int counters that stop at the ends of the int range instead
// of overflowing: a saved or scripted value may be anything, and no real game comes near the ends.
#include <algorithm>
#include <limits>

namespace wl {

namespace saturating_detail {
constexpr int held(long long v) {
  return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace saturating_detail

constexpr int addSat(int a, int b) { return saturating_detail::held(static_cast<long long>(a) + b); }
constexpr int subSat(int a, int b) { return saturating_detail::held(static_cast<long long>(a) - b); }
constexpr int mulSat(int a, int b) { return saturating_detail::held(static_cast<long long>(a) * b); }

}  // namespace wl
