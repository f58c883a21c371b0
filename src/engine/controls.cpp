/*
 * Keeps pointers, keys and a stick between frames and turns them into button presses and joystick
 * drags through the engine's GameInput. pointerDown() settles whether a pointer holds a button,
 * the joystick or nothing, and that role stays under its id until the lift. Keys and stick are
 * just stored; beforeFrame() applies them while no pointer holds the joystick. Confirm, focus and
 * back choose from reachable(), which follows draw order. While muted, input calls return without
 * changing anything.
 */
#include "engine/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/game_input.h"
#include "platform/joystick.h"
#include "platform/ui.h"

namespace wl {

namespace {

constexpr float kStickDeadZone = 0.2f;

}  // namespace

// Controls are remembered by id and not by pointer, so one destroyed in the meantime comes back as
// null here instead of dangling.
SceneObject* Controls::object(int id) const {
  if (id == 0) return nullptr;
  for (SceneObject* o : engine_.objectsInOrder())
    if (o->id() == id && !o->destroyed()) return o;
  return nullptr;
}

bool Controls::press(int button) {
  SceneObject* o = object(button);
  std::string why;
  return o && engine_.input().press(*o, why);
}

void Controls::pointerDown(long id, Vec2 p, const DrawList& frame) {
  if (muted_) return;
  bool blocked = false;
  Pointer ptr;
  ptr.button = frame.buttonAt(p, &blocked);
  Joystick* j = engine_.joystick();
  if (!ptr.button && !blocked && j && j->enabled && j->object().activeInHierarchy()) {
    // Only the lower part of the screen places the joystick: below touch_top in the space
    // its position is given in (where it moves with its anchor).
    const Vec2 local = canvasFromParent(j->object(), frame).inverse().apply(p);
    const bool taken = std::any_of(pointers_.begin(), pointers_.end(), [](auto& e) { return e.second.joystick; });
    if (local.y < j->touch_top && !taken) {
      ptr.joystick = true;
      // The resting place is saved once per joystick object, before the first placement moves it;
      // saving it on a later press could take a moved position for the resting one.
      if (restOwner_ != j->object().id()) restPosition_ = j->object().localPosition();
      restOwner_ = j->object().id();
      engine_.input().place(j->object(), {local.x, local.y, restPosition_.z});
      dragOrigin_ = p;
      // The finger takes over from the keys; with the flag cleared, beforeFrame() does not release
      // the joystick a second time after the lift.
      directionDrags_ = false;
      dragJoystick(*j, {0, 0});
    }
  }
  if (ptr.button) {
    const TapArea* area = nullptr;
    for (auto& t : frame.taps)
      if (t.button == ptr.button) area = &t;
    // A control that is not interactable still keeps the joystick from being placed under it, but
    // the pointer is stored without a button, so lifting it presses nothing.
    if (area && !area->interactable) ptr.button = 0;
  }
  if (ptr.button) pressedLook_ = ptr.button;
  pointers_[id] = ptr;
}

void Controls::pointerMove(long id, Vec2 p, const DrawList& frame) {
  if (muted_) return;
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  if (it->second.joystick) {
    // Canvas y runs down and the knob's y runs up, hence the swapped subtraction.
    if (Joystick* j = engine_.joystick()) dragJoystick(*j, {p.x - dragOrigin_.x, dragOrigin_.y - p.y});
  } else if (it->second.button) {
    // Sliding off a control clears its pressed look and sliding back restores it; the press itself
    // is decided in pointerUp().
    pressedLook_ = frame.buttonAt(p) == it->second.button ? it->second.button : 0;
  }
}

void Controls::pointerUp(long id, Vec2 p, const DrawList& frame) {
  if (muted_) return;
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  const Pointer ptr = it->second;
  pointers_.erase(it);
  if (ptr.joystick) {
    if (Joystick* j = engine_.joystick()) releaseJoystick(*j);
    return;
  }
  if (pressedLook_ == ptr.button) pressedLook_ = 0;
  if (ptr.button && frame.buttonAt(p) == ptr.button) {
    keyboardFocus_ = false;
    press(ptr.button);
  }
}

void Controls::tap(Vec2 p, const DrawList& frame) {
  constexpr long kTapPointer = -2;
  pointerDown(kTapPointer, p, frame);
  pointerUp(kTapPointer, p, frame);
}

void Controls::dragJoystick(Joystick& j, Vec2 offset) {
  // The knob follows the finger within the radius; a small dead zone asks for no movement.
  const float r = std::max(j.radius, 1.f);
  // With a radius of 100, an offset of (300, 400) has length 500, is scaled by 0.2 to (60, 80) and
  // gives the axis (0.6, 0.8).
  const float len = length(offset);
  if (len > r) offset = offset * (r / len);
  GameInput& input = engine_.input();
  if (SceneObject* knob = j.object().findChild("knob")) input.place(*knob, {offset.x, offset.y, 0});
  Vec2 axis = offset * (1 / r);
  // The knob has been placed by now, so inside the dead zone it still follows the finger while the
  // axis stays zero.
  if (length(axis) < j.dead_zone) axis = {0, 0};
  input.drag(j, axis.x, axis.y);
}

void Controls::releaseJoystick(Joystick& j) {
  GameInput& input = engine_.input();
  if (SceneObject* knob = j.object().findChild("knob")) input.place(*knob, {0, 0, 0});
  // Keys drag the joystick without moving its base, so it is put back just when the saved place
  // belongs to this object.
  if (restOwner_ == j.object().id()) input.place(j.object(), restPosition_);
  input.release(j);
}

void Controls::setKeyDirection(Vec2 d) {
  if (muted_) return;
  const float len = length(d);
  // A diagonal (1, 1) has length 1.41 and becomes about (0.71, 0.71), so it is no faster than a
  // straight direction.
  keys_ = len > 1 ? d * (1 / len) : d;
}

void Controls::setStick(Vec2 s) {
  if (!muted_) stick_ = length(s) < kStickDeadZone ? Vec2{} : s;
}

bool Controls::beforeFrame() {
  if (muted_) return true;
  Joystick* j = engine_.joystick();
  if (!j) {
    directionDrags_ = false;
    return true;
  }
  if (std::any_of(pointers_.begin(), pointers_.end(), [](auto& e) { return e.second.joystick; })) return true;
  const Vec2 d = length(keys_) > 0 ? keys_ : stick_;
  if (length(d) > 0 && j->enabled) {
    directionDrags_ = true;
    // dragJoystick() divides by the radius again: a stick at (0.5, 0) with radius 100 becomes (50,
    // 0) and then the axis 0.5.
    dragJoystick(*j, d * j->radius);
  } else if (directionDrags_) {
    directionDrags_ = false;
    releaseJoystick(*j);
  }
  return true;
}

std::vector<int> Controls::reachable(const DrawList& frame) const {
  std::vector<int> out;
  for (auto& t : frame.taps) {
    if (!t.button || !t.interactable || std::find(out.begin(), out.end(), t.button) != out.end()) continue;
    if (frame.buttonAt(t.centre) == t.button) out.push_back(t.button);
  }
  return out;
}

int Controls::focusOrDefault(const DrawList& frame) const {
  const auto all = reachable(frame);
  if (all.empty()) return 0;
  // The stored focus counts only while its control can still be reached; after its panel closes,
  // the default takes over.
  if (keyboardFocus_ && std::find(all.begin(), all.end(), focus_) != all.end()) return focus_;
  return all.back();  // the topmost: a panel's last control, or the screen's main one
}

void Controls::confirm(const DrawList& frame) {
  if (muted_) return;
  if (int b = focusOrDefault(frame)) press(b);
}

void Controls::moveFocus(int step, const DrawList& frame) {
  if (muted_) return;
  const auto all = reachable(frame);
  if (all.empty()) return;
  const int current = focusOrDefault(frame);
  const auto at = std::find(all.begin(), all.end(), current) - all.begin();
  const auto n = static_cast<long>(all.size());
  // The first call just shows the focus on the default control. Later ones wrap both ways: from 0
  // of 3, step -1 gives -1, and adding n before the second % makes it 2.
  focus_ = keyboardFocus_ ? all[((at + step) % n + n) % n] : current;
  keyboardFocus_ = true;
}

int Controls::settingsButton() const {
  for (auto& root : engine_.roots())
    if (auto* c = root->get<Canvas>(); c && c->settings_button && !c->settings_button->destroyed())
      return c->settings_button->id();
  return 0;
}

bool Controls::back(const DrawList& frame) {
  if (muted_) return false;
  const auto all = reachable(frame);
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (SceneObject* o = object(*it); o && o->get<Button>()->closes_panel) return press(*it);
  const int settings = settingsButton();
  return settings && std::find(all.begin(), all.end(), settings) != all.end() && press(settings);
}

void Controls::focusLost(const DrawList& frame) {
  if (muted_) return;
  if (engine_.timeScale() <= 0) return;
  const int settings = settingsButton();
  const auto all = reachable(frame);
  if (settings && std::find(all.begin(), all.end(), settings) != all.end()) press(settings);
  for (auto& [id, ptr] : pointers_)
    if (ptr.joystick)
      if (Joystick* j = engine_.joystick()) releaseJoystick(*j);
  // A lift that arrives later finds no entry and does nothing. Zeroed directions let the next
  // beforeFrame() release a joystick held by keys or a stick.
  pointers_.clear();
  pressedLook_ = 0;
  keys_ = stick_ = {};
}

}  // namespace wl
