#pragma once
// The state of a running engine as one JSON value: the scene, time, every static field of
// every registered class, and every object with its components' registered fields.
#include "engine/engine.h"
#include "engine/json.h"

namespace wl {

Json dumpState(Engine& engine);

}  // namespace wl
