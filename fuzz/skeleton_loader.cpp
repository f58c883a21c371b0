// Skeleton files: any bytes as skeletons/fuzz.json are loaded as the game loads a skeleton, and
// every animation is posed at its start, inside, at its end and at times outside it.
#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/rig.h"
#include "game/game_classes.h"
#include "scratch.h"

using namespace wl;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quiet();
  static const fuzz::ScratchAssets assets;
  assets.put("skeletons/fuzz.json", data, size);
  Engine engine(EngineConfig{assets.path(), 1, nullptr, nullptr}, registerGameClasses);
  try {
    const SkeletonDesc& skeleton = engine.assets().skeleton("fuzz");
    poseSkeleton(skeleton, nullptr, 0);
    for (const auto& [name, animation] : skeleton.animations)
      for (float t : {0.f, animation.duration / 3, animation.duration, -1.f, 1e9f, std::numeric_limits<float>::quiet_NaN()})
        poseSkeleton(skeleton, &animation, t);
  } catch (const LoadError&) {
  }
  return 0;
}
