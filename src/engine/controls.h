#pragma once
// The player's input, whatever device it comes from, turned into what the game reads: the
// scene's one joystick and presses of the controls on screen. Points are canvas pixels
// (x right, y down, 720 x 1280). Hit tests use the draw list of the frame the player sees.
//  - A finger or the mouse pressed on a control shows it pressed and presses it when lifted
//    over it; only the topmost control under the point answers.
//  - Pressed on the joystick's part of the screen outside any control, it places the
//    joystick there; the knob follows within its radius; lifting stops the hero.
//  - A direction (keys or a stick) drags the joystick while no finger does.
//  - Confirm presses the focused control (by default the topmost one on screen); Back
//    presses the topmost control that closes its panel, else the settings control, and says
//    whether it pressed one (the phone's back key leaves the app when it did not).
// What the controls do reaches the game through the engine's GameInput.
#include <map>

#include "engine/draw_list.h"
#include "engine/frame_listener.h"

namespace wl {

class Joystick;

class Controls : public FrameListener {
public:
  explicit Controls(Engine& engine) : engine_(engine) {}

  void pointerDown(long id, Vec2 p, const DrawList& frame);
  void pointerMove(long id, Vec2 p, const DrawList& frame);
  void pointerUp(long id, Vec2 p, const DrawList& frame);
  /// A tap: down and up at once.
  void tap(Vec2 p, const DrawList& frame);

  /// The keyboard's direction, each axis -1, 0 or 1 (diagonals are normalised here).
  void setKeyDirection(Vec2 d);
  /// A game controller's stick, each axis in -1..1.
  void setStick(Vec2 s);

  void confirm(const DrawList& frame);
  /// Escape, a controller's B, a phone's back key: presses the topmost control on screen that
  /// closes its panel (Button::closes_panel), else the settings control; whether it pressed one.
  bool back(const DrawList& frame);
  /// Moves the keyboard focus to the next (+1) or previous (-1) control on screen.
  void moveFocus(int step, const DrawList& frame);
  /// The window lost the focus: a running battle pauses through its settings control.
  void focusLost(const DrawList& frame);

  /// Before every frame: hands a held direction to the joystick.
  bool beforeFrame() override;
  /// While muted the controls take no input (a replay plays its own).
  void mute(bool muted) { muted_ = muted; }
  ControlLook look() const { return {pressedLook_, keyboardFocus_ ? focus_ : 0}; }

private:
  struct Pointer {
    int button = 0;          ///< the control it went down on
    bool joystick = false;   ///< it drags the joystick
  };
  /// The controls a player can reach: interactable, with the centre not covered by another.
  std::vector<int> reachable(const DrawList& frame) const;
  int focusOrDefault(const DrawList& frame) const;
  bool press(int button);
  SceneObject* object(int id) const;
  int settingsButton() const;
  void dragJoystick(Joystick& j, Vec2 offsetPixels);
  void releaseJoystick(Joystick& j);

  Engine& engine_;
  bool muted_ = false;
  std::map<long, Pointer> pointers_;
  int pressedLook_ = 0;
  int focus_ = 0;
  bool keyboardFocus_ = false;
  Vec2 keys_{}, stick_{};
  bool directionDrags_ = false;  // the joystick is dragged by keys or a stick
  Vec2 dragOrigin_{};             // canvas point where the finger placed the joystick
  Vec3 restPosition_{};           // the joystick's place when nobody drags it
  int restOwner_ = 0;             // the joystick object that place belongs to
};

}  // namespace wl
