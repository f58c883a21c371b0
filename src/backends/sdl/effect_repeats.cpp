/*
 * Decides from the start and end frames of earlier copies whether another may sound.
 */
#include "backends/sdl/effect_repeats.h"

#include <algorithm>

namespace wl {

// At a rate of 44100, a 30000-frame clip gives 10000, inside the limits 4410 and 11025.
long EffectRepeats::gap(long length) const { return std::clamp(length / 3, rate_ / 10L, rate_ / 4L); }

bool EffectRepeats::admit(const void* clip, long now, long length) {
  auto& copies = sounding_[clip];
  std::erase_if(copies, [now](const auto& c) { return c.second <= now; });
  if (static_cast<int>(copies.size()) >= kCopies) return false;
  for (const auto& [start, end] : copies)
    if (now - start < gap(length)) return false;
  copies.emplace_back(now, now + length);
  return true;
}

}  // namespace wl
