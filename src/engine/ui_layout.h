#pragma once
// Where the UI sits on screens of different shapes. Every scene is laid out for the portrait
// 720 x 1280 canvas (9:16). A taller screen, up to 9:21, gives the canvas more height, shared
// equally above and below that frame, and a phone may keep strips at its top and bottom for a
// notch or a gesture bar (the safe area). An object anchored to an edge keeps the distance to
// that edge of the safe area that the data gives it from the 1280 frame's edge; everything
// else keeps its place from the centre. Only the picture moves: the positions that the game
// and the dump see stay what the data says.
#include <string>
#include <vector>

#include "engine/affine.h"
#include "platform/engine.h"

namespace wl {

/// The portrait screen every scene is laid out for, in canvas pixels (x right, y down).
constexpr float kCanvasWidth = 720, kCanvasHeight = 1280;
/// The tallest canvas: a 9:21 screen. A taller one shows the canvas with bars above and below.
constexpr float kCanvasMaxHeight = 1680;

/// The canvas of one frame: its height and the strips of the screen that the game keeps its
/// controls and texts out of, in canvas pixels.
struct Screen {
  float height = kCanvasHeight;
  float safe_top = 0, safe_bottom = 0;
};

/// The canvas height that fills an output of `width` x `height` (any unit): its own aspect
/// between 9:16 and 9:21, whole pixels.
float canvasHeightFor(float width, float height);

/// Keeps a UI object (and what is below it) at its distance from the top or the bottom edge
/// of the safe area; without it an object keeps its distance from the centre.
class Anchor : public Component {
public:
  std::string edge = "top";  ///< "top" or "bottom"
};
template <> inline constexpr const char* className<Anchor> = "Anchor";

/// Lays out the active ones of `members`, children of this object, on one line through each
/// one's own y, `spacing` pixels apart from centre to centre, the line centred on x = 0: a row
/// of controls stays centred whichever of them show. An object may hold several rows.
class Row : public Component {
public:
  std::vector<SceneObject*> members;
  float spacing = 300;
};
template <> inline constexpr const char* className<Row> = "Row";

/// UI pixels (origin at the centre, y up) to canvas pixels (origin top left, y down).
Affine canvasFromUi(const Screen& screen);

/// An object's own space to its parent's, as its position, rotation and scale give it.
Affine localTransform(const SceneObject& o);
/// A UI object's own space to its parent's, with its anchor and its place in a row.
Affine uiLocalTransform(const SceneObject& o, const Screen& screen);
/// The move of a UI object's anchor on `screen` (none without an anchor), in its parent's space.
Affine anchorTransform(const SceneObject& o, const Screen& screen);

}  // namespace wl
