#pragma once
// Counters raised by scene changes that the physics glue must look at: it skips its pass over
// the shapes while neither has moved since the last one.
#include <cstdint>

namespace wl::epochs {

/// An object was shown, hidden, re-parented or destroyed.
inline std::uint64_t activity = 0;
/// A scale changed, an object was re-parented, or an object carrying a shape off its body moved.
inline std::uint64_t placement = 0;

}  // namespace wl::epochs
