#pragma once
// The on-screen joystick: axis values in -1..1 while dragged, and the displacement they
// ask for this frame (value x axis speed x frame time).
#include "platform/engine.h"

namespace wl {

class Joystick : public Component {
public:
  bool dragged() const { return is_dragged; }
  float axisX() const { return axis_x; }
  float axisY() const { return axis_y; }
  /// Displacements computed in the last frame update.
  float deltaX() const { return delta_x; }
  float deltaY() const { return delta_y; }

  bool enabled = false;  ///< input is taken only while enabled
  float speed_x = 1, speed_y = 1;
  float radius = 120;    ///< pixels of travel of the knob
  float dead_zone = 0.12f;  ///< part of the radius in which the knob asks for no movement
  /// The y (pixels, up) in the space the joystick's position is given in, its parent's moved
  /// with its anchor, below which a touch outside controls places the joystick under the finger.
  float touch_top = 0;
  bool is_dragged = false;
  float axis_x = 0, axis_y = 0;
  float delta_x = 0, delta_y = 0;

  /// Input from the window or a script.
  void drag(float x, float y);
  void release();
  void update() override;
};
template <> inline constexpr const char* className<Joystick> = "Joystick";

}  // namespace wl
