#pragma once
// Skeleton rigs: a tree of bones, slots that draw a sprite on a bone, and per-animation
// keyframes that move bones and recolour or swap slots. Parsing and posing only; drawing
// is the draw list's. Units: pixels of the skeleton's own space, y up, degrees
// counter-clockwise; 100 px make one world unit before the object's scale.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/affine.h"
#include "engine/color.h"
#include "engine/json_fwd.h"

namespace wl {

enum class Ease { Linear, In, Out, InOut, Step };

/// One key of a timeline: a time and up to two values (x, y; or v in x).
struct Key {
  float t = 0;
  float x = 0, y = 0;
  Rgba color;
  std::string sprite;
  Ease ease = Ease::Linear;  ///< shapes the segment from this key to the next
};

struct BoneTimelines {
  std::vector<Key> rotate, translate, scale;
};
struct SlotTimelines {
  std::vector<Key> color, sprite;
};

struct AnimationDesc {
  float duration = 1;
  int repeat = 0;  ///< default play count; 0 = forever
  std::map<int, BoneTimelines> bones;  ///< by bone index
  std::map<int, SlotTimelines> slots;  ///< by slot index
};

struct BoneDesc {
  std::string name;
  int parent = -1;  ///< index of a bone listed before this one, or -1
  float x = 0, y = 0, rotation = 0, sx = 1, sy = 1;
};

struct SlotDesc {
  std::string name;
  int bone = 0;
  std::string sprite;  ///< "" draws nothing
  float x = 0, y = 0, rotation = 0, sx = 1, sy = 1;
  Rgba color;
};

struct SkeletonDesc {
  std::vector<BoneDesc> bones;
  std::vector<SlotDesc> slots;  ///< back to front
  std::map<std::string, AnimationDesc> animations;
};

/// Reads a skeleton file's JSON; `spriteExists` tells the sprites of sprites.json. Throws std::invalid_argument naming the animation, bone or slot at fault.
SkeletonDesc parseSkeleton(const Json& j, const std::function<bool(const std::string&)>& spriteExists);

/// One slot as posed: its map from the sprite's pixels (centred, y up) to skeleton space.
struct SlotPose {
  const SlotDesc* slot;
  std::string sprite;
  Affine transform;
  Rgba color;
  /// The unit square centred on 0 to where the slot's picture, of that size in pixels, stands in the rig.
  Affine quad(float width, float height) const { return transform * Affine::scale(width, height); }
};

/// The rig at `time` seconds into `animation` (nullptr: the setup pose). The caller wraps or
/// holds the time; here a time before the first key holds the first value and after the
/// last key the last. Slots without a sprite are left out.
std::vector<SlotPose> poseSkeleton(const SkeletonDesc& skeleton, const AnimationDesc* animation, float time);

/// The eased share (0..1) of a segment at `u` (0..1) of its length.
float ease(Ease e, float u);

}  // namespace wl
