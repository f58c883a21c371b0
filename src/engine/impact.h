#pragma once
// The screen's side of a hit (platform/impact.h): which figures flash and how strongly now,
// how far the world's view is shaken, and where each floating number was moved to. The draw
// list reads it; nothing the game, the dump or the digest sees depends on it. It runs on real
// time, so a flash or a shake settles even while the battle's time stands still.
#include <unordered_map>

#include "engine/affine.h"
#include "engine/color.h"
#include "engine/ui_layout.h"
#include "platform/camera.h"
#include "platform/impact.h"

namespace wl {

class Impact {
public:
  void flash(int object, impact::Flash kind);
  void shake(impact::Shake kind);
  void floatingNumber(int object);

  /// `seconds` of real time passed (a frame's unscaled length).
  void advance(float seconds);
  /// Forgets `root` and the objects below it, which are going.
  void forget(const SceneObject& root);
  /// Forgets everything: another scene opens.
  void clear();

  /// The colour `object`'s own pictures are washed with now, its alpha the strength; alpha 0
  /// when it is not flashing.
  Rgba flashOn(int object) const;
  /// The world's offset on the screen now, in canvas pixels.
  Vec2 shakeOffset() const;

  /// Where a floating number is drawn, from where the rules put it.
  struct Placement {
    bool placed = false;  ///< false until a frame first lays it out
    Vec2 offset;          ///< canvas pixels
  };
  /// The placement of floating number `object`, or nullptr when it is none.
  Placement* number(int object);

private:
  struct Glow {
    impact::Flash kind;
    float age = 0;  ///< seconds
  };
  struct Tremor {
    float amplitude = 0, duration = 0, age = 0;  ///< canvas pixels, seconds, seconds
    float left() const;                          ///< the amplitude it has now
  };
  std::unordered_map<int, Glow> flashes_;
  std::unordered_map<int, Placement> numbers_;
  Tremor shake_;
};

/// `shake` cut down where it would show past the painted ground the rig's bounds give (none
/// without a rig or bounds): the view of `canvasFromWorld` on `screen` moved by it stays inside.
Vec2 shakeOnGround(Vec2 shake, const Affine& canvasFromWorld, const Screen& screen, const CameraRig* rig);

}  // namespace wl
