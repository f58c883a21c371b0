#pragma once
// The world camera of a frame. The scene's CameraRig follows its object inside its box, at
// 100 canvas pixels a unit for a 12.8-unit view on the 1280 canvas (a taller canvas sees
// more); objects marked KeepInView (a boss) are framed whole in the part of the view the HUD
// leaves clear, as long as the followed object stays in that part too; the view never leaves
// the rig's bounds. It reads the scene and keeps nothing: the same scene on the same screen
// gives the same view, and nothing the game sees depends on it.
#include "engine/affine.h"
#include "engine/ui_layout.h"

namespace wl {

class Engine;

/// In the world, 100 pixels of a picture or a text make one unit before the object's scale.
constexpr float kPixelsPerUnit = 100;

/// Marks an object that the camera keeps whole in the clear view while it is active.
class KeepInView : public Component {
public:
  float margin = 0.2f;  ///< world units kept free around its figure (arms and weapons swing)
};
template <> inline constexpr const char* className<KeepInView> = "KeepInView";

class CameraRig;

/// The world camera of the engine's open scene on `screen`: world units to canvas pixels, and
/// the scene's rig (nullptr when it has none).
struct CameraView {
  Affine canvasFromWorld;
  const CameraRig* rig = nullptr;
};
CameraView cameraView(Engine& engine, const Screen& screen);

}  // namespace wl
