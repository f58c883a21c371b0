#pragma once
// Skeletal animation player: named animations with a duration and a default repeat count.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace wl {

class SkeletonAnimation : public Component {
public:
  /// Plays `name` `times` times; -1 uses the animation's own default count (0 = forever).
  /// Throws Missing for a name the skeleton does not have.
  void play(const std::string& name, int times);
  /// Mirrors the skeleton horizontally.
  void setFlip(bool mirrored) { flip = mirrored; }
  bool flipped() const { return flip; }
  const std::string& current() const { return animation; }

  using CompleteHandler = std::function<void(const std::string& animation)>;
  /// Calls `handler` with the animation's name each time a play of finite count completes.
  /// Registering again for the same `owner` keeps the first registration.
  void onComplete(const Component* owner, CompleteHandler handler);

  // Template settings and state.
  std::string skeleton;   ///< resource name under skeletons/
  std::string animation;  ///< the one running ("" for none); set in data to start playing
  bool flip = false;

  // Playback state, advanced by the engine each frame in scaled time.
  float time = 0;
  int loops_left = 0;  ///< 0 = forever
  bool complete = false;
  std::vector<std::pair<const Component*, CompleteHandler>> handlers;

  /// Advances playback by the frame's scaled time and reports completions.
  void update() override;

private:
  // The running animation's length, looked up again only when the names change.
  std::string lengthSkeleton_, lengthAnimation_;
  float length_ = 0;
};
template <> inline constexpr const char* className<SkeletonAnimation> = "SkeletonAnimation";

}  // namespace wl
