#pragma once
// The camera rig: a virtual camera placed in the scene. Scene data sets it; no game code drives it.
#include "platform/engine.h"

namespace wl {

class CameraRig : public Component {
public:
  SceneObject* follow = nullptr;  ///< object kept in view, or none
  float view_height = 12;         ///< world units visible from bottom to top
  Vec2 min{-4, -7}, max{4, 2.6f}; ///< the camera centre stays inside this box
};
template <> inline constexpr const char* className<CameraRig> = "CameraRig";

}  // namespace wl
