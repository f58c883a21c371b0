#pragma once
// Trigger events as test failures show them: Enter(1,2).
#include <ostream>

#include "engine/box2d/physics_world.h"

namespace wl::physics {

inline void PrintTo(const TriggerEvent& e, std::ostream* os) {
  static const char* const names[] = {"Enter", "Stay", "Leave"};
  *os << names[static_cast<int>(e.phase)] << "(" << e.a << "," << e.b << ")";
}

}  // namespace wl::physics
