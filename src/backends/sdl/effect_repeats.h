#pragma once
// How often one effect may sound at once. A copy that starts on top of the same effect's own
// attack adds loudness and nothing a player can hear apart (seven arrows of a volley landing
// within a few frames, a blast felling five enemies): such a copy is left out, and never more
// than two copies of one effect ring together.
#include <map>
#include <vector>

namespace wl {

class EffectRepeats {
public:
  /// `rate` is frames a second of the mixer's clock.
  explicit EffectRepeats(int rate) : rate_(rate) {}
  /// Whether `clip`, `length` frames long, may start at frame `now` of the mixer's clock; when
  /// it may, it counts as sounding from then on.
  bool admit(const void* clip, long now, long length);

  /// Frames after a start in which the same effect does not start again: a third of its length,
  /// within 0.1 to 0.25 s.
  long gap(long length) const;
  static constexpr int kCopies = 2;

private:
  int rate_;
  std::map<const void*, std::vector<std::pair<long, long>>> sounding_;  // per clip: start, end
};

}  // namespace wl
