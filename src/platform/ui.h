#pragma once
// UI and world-space text, images and buttons.
#include <string>

#include "platform/engine.h"

namespace wl {

/// A line of text (UI or world space), anchored at its object's position.
class Text : public Component {
public:
  std::string text;
  int size = 32;                  ///< pixel height of a line
  std::string color = "#ffffff";
  std::string align = "center";   ///< "left", "center" or "right" of the anchor
  std::string outline;            ///< outline colour, "" for none
  int outline_width = 2;          ///< pixels
  int width = 0;                  ///< wraps lines longer than this many pixels; 0 never wraps
  std::string font;               ///< "brush" or "sans"; "" picks brush for large sizes
};
template <> inline constexpr const char* className<Text> = "Text";

/// An image showing a sprite; `fill` (0..1) crops it for bars.
class Image : public Component {
public:
  Sprite sprite;
  float fill = 1;
  Vec2 size{};  ///< drawn size in pixels; in the world, 100 pixels make one unit
  std::string color = "#ffffff";
  std::string fill_from = "left";  ///< the edge a partial fill keeps: left, right, bottom or top
  bool blocks_taps = true;         ///< false for pictures a tap passes through (flashes, the joystick)
  /// Gives the image its sprite's own pixel size.
  void setNativeSize() { size = {sprite.width, sprite.height}; }
  /// The size it is drawn at: its own, or its sprite's when it has none.
  Vec2 drawnSize() const { return size.x == 0 && size.y == 0 ? Vec2{sprite.width, sprite.height} : size; }
};
template <> inline constexpr const char* className<Image> = "Image";

/// A control that calls `handler` (with `arg` when it takes one) on the first component of
/// `target` that offers it. Bound and checked when the scene or template loads.
class Button : public Component {
public:
  SceneObject* target = nullptr;
  std::string handler;
  int arg = 0;
  bool interactable = true;
  Vec2 size{};  ///< tap area in pixels
  /// It closes its panel: Back (Escape, a controller's B, a phone's back key) presses it.
  bool closes_panel = false;
};
template <> inline constexpr const char* className<Button> = "Button";

/// Marks the root of the UI: everything below it is drawn in pixels of the 720 x 1280
/// portrait screen (origin at the centre, y up; a taller screen adds height above and below)
/// on top of the world, in tree order.
class Canvas : public Component {
public:
  /// The control that opens the settings panel: Escape and losing the window's focus press it.
  SceneObject* settings_button = nullptr;
};
template <> inline constexpr const char* className<Canvas> = "Canvas";

}  // namespace wl
