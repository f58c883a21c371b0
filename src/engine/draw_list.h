#pragma once
// What one frame shows, as a list of draw requests in the order they are drawn: the world's
// pictures, rigs and texts by depth (larger z farther, so drawn first), then the UI canvas
// in tree order. Game objects never draw; this is the one place that reads the scene for
// drawing, and a backend executes the list. The same list answers which control a point of
// the screen touches.
#include <string>
#include <vector>

#include "engine/affine.h"
#include "engine/color.h"
#include "engine/ui_layout.h"

namespace wl {

class Engine;
class SceneObject;

struct DrawItem {
  enum class Kind {
    Sprite,       ///< a picture by sprite name
    Text,         ///< a line (or wrapped lines) of text
    Placeholder,  ///< a labelled box standing in for something that has no picture yet
    Box,          ///< a plain filled box
    Silhouette,   ///< the shape of the sprite `name` filled with `color`: a flash over the picture before it
  };
  Kind kind = Kind::Sprite;
  /// Sprite, Placeholder, Box: maps the unit square centred on 0 (y up) to canvas pixels.
  /// Text: maps the text's own pixels (anchor at 0, y up) to canvas pixels.
  Affine transform;
  std::string name;  ///< sprite name, text, or placeholder label
  Rgba color;
  /// The part of the picture shown (u right, v down), for partial fills.
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  int size = 0;       ///< text: line height in pixels
  std::string font;   ///< text: "brush" or "sans"
  int align = 0;      ///< text: -1 left, 0 centre, 1 right of the anchor
  Rgba outline{0, 0, 0, 0};
  int outline_width = 0;
  int wrap = 0;       ///< text: wrap width in pixels, 0 none
  int object = 0;     ///< id of the object that draws it
};

/// A control's (or a tap-catching picture's) area on the screen, in draw order.
struct TapArea {
  Affine toUnit;               ///< canvas pixels to the unit square centred on 0
  int button = 0;              ///< id of the button it presses, 0 when it only catches the tap
  bool interactable = false;
  Vec2 centre;                 ///< canvas pixels
};

/// What the controls add to the picture: the control held down and the one keyboard-focused.
struct ControlLook {
  int pressed = 0;  ///< object id, 0 for none
  int focused = 0;
};

struct DrawList {
  std::vector<DrawItem> items;
  std::vector<TapArea> taps;
  Screen screen;           ///< the canvas it was laid out on
  Affine canvasFromWorld;  ///< world units to canvas pixels for the frame's camera
  Vec2 shake;              ///< canvas pixels the world is drawn moved by (the UI never is)
  /// The button whose area is topmost at `p`; 0 when nothing is there or a picture that is
  /// not part of a control catches the tap first. `blocked` tells the latter.
  int buttonAt(Vec2 p, bool* blocked = nullptr) const;
};

/// The frame of the engine's open scene, laid out on `screen`.
DrawList buildDrawList(Engine& engine, const ControlLook& look = {}, const Screen& screen = {});

/// Maps an object's own space to canvas pixels in `frame` (a UI object's pixels or a world
/// object's units).
Affine canvasTransform(const SceneObject& object, const DrawList& frame);
/// Maps the space an object's position is given in (its parent's, moved by its anchor) to
/// canvas pixels in `frame`: where input places a UI object.
Affine canvasFromParent(const SceneObject& object, const DrawList& frame);

}  // namespace wl
