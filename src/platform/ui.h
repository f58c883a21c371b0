#pragma once
// UI and world-space text, images and buttons.
#include <string>

#include "platform/engine.h"

namespace wl {

/// A line of text (UI or world space).
class Text : public Component {
public:
  std::string text;
  int size = 32;                  ///< pixel height of a line
  std::string color = "#ffffff";
};

/// An image showing a sprite; `fill` (0..1) crops it for bars.
class Image : public Component {
public:
  Sprite sprite;
  float fill = 1;
  Vec2 size{};  ///< drawn size in pixels; in the world, 100 pixels make one unit
  std::string color = "#ffffff";
  /// Gives the image its sprite's own pixel size.
  void setNativeSize() { size = {sprite.width, sprite.height}; }
};

/// A control that calls `handler` (with `arg` when it takes one) on the first component of
/// `target` that offers it. Bound and checked when the scene or template loads.
class Button : public Component {
public:
  SceneObject* target = nullptr;
  std::string handler;
  int arg = 0;
  bool interactable = true;
  Vec2 size{};  ///< tap area in pixels
};

}  // namespace wl
