#pragma once
// Counters raised by scene changes, so that passes over what they affect can be skipped while
// nothing has changed since the last one.
#include <cstdint>

namespace wl::epochs {

/// An object was shown, hidden, re-parented or destroyed.
inline std::uint64_t activity = 0;
/// An object was shown, or re-parented from under a hidden one: components waiting to start may.
inline std::uint64_t shown = 0;
/// A scale changed, an object was re-parented, or an object carrying a shape off its body moved.
inline std::uint64_t placement = 0;

}  // namespace wl::epochs
