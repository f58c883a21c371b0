#pragma once
// The camera rig: a virtual camera placed in the scene. Scene data sets it; no game code drives it.
#include "platform/engine.h"

namespace wl {

class CameraRig : public Component {
public:
  SceneObject* follow = nullptr;  ///< object kept in view, or none
  /// World units visible from bottom to top of the 720 x 1280 canvas; a taller canvas shows
  /// more at the same scale.
  float view_height = 12;
  Vec2 min{-4, -7}, max{4, 2.6f}; ///< the camera centre stays inside this box while it follows
  /// The world the view may show (the painted ground), its edges never past these corners;
  /// none when max is not above min.
  Vec2 bounds_min{}, bounds_max{};
  /// Canvas pixels at the top and the bottom of the view (inside the safe area) that the HUD
  /// covers: objects kept in view are framed between them.
  float clear_top = 0, clear_bottom = 0;
};
template <> inline constexpr const char* className<CameraRig> = "CameraRig";

}  // namespace wl
