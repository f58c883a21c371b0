/*
 * Passes input on to the joystick, scene objects and button handlers, first reporting it as words
 * to whoever listens. A listener therefore hears an input before its effects, and a refused press
 * is not reported at all. Callers that have applied input themselves use report() directly.
 */
#include "engine/game_input.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input_words.h"
#include "engine/text_values.h"
#include "platform/joystick.h"
#include "platform/ui.h"

namespace wl {

void GameInput::drag(Joystick& joystick, float x, float y) {
  // Heard even when the joystick then ignores the drag because it is disabled.
  if (heard()) report({input::kStick, input::exact(x), input::exact(y)});
  joystick.drag(x, y);
}

void GameInput::release(Joystick& joystick) {
  if (heard()) report({input::kRelease});
  joystick.release();
}

void GameInput::place(SceneObject& o, Vec3 p) {
  if (heard())
    report({input::kPlace, std::to_string(o.id()), o.path(), input::exact(p.x), input::exact(p.y), input::exact(p.z)});
  o.setLocalPosition(p);
}

bool GameInput::press(SceneObject& o, std::string& why) {
  // The first check that fails sets the reason and ends the press, before a sound is played or a
  // handler runs.
  auto* b = o.get<Button>();
  if (!b) { why = codec::quote(o.path()) + " is not a button"; return false; }
  if (engine_.sceneSwitchPending()) { why = "the scene is being left"; return false; }
  if (o.destroyed() || !o.activeInHierarchy()) { why = "button " + codec::quote(o.path()) + " is not active"; return false; }
  if (!b->interactable) { why = "button " + codec::quote(o.path()) + " is not interactable"; return false; }
  if (!b->target || b->target->destroyed()) { why = "button " + codec::quote(o.path()) + " has no target"; return false; }
  // The first component whose class knows the handler takes the press; later ones are not asked.
  for (auto& c : b->target->components()) {
    const ClassInfo* cls = engine_.registry().classOf(*c);
    if (const OpInfo* op = cls ? cls->op(b->handler) : nullptr) {
      Component* self = c.get();
      // Copied out now, so the call does not read a button its own handler may have destroyed.
      const int arg = b->arg;
      // Heard before the handler runs: it may move or destroy the button.
      if (heard()) report({input::kPress, std::to_string(o.id()), o.path()});
      engine_.playSound(engine_.project().tap_sound);
      engine_.guard([op, self, arg] { op->call(*self, arg); });
      return true;
    }
  }
  why = "button " + codec::quote(o.path()) + ": no handler " + codec::quote(b->handler);
  return false;
}

void GameInput::report(const Words& words) {
  for (Listener* l : listeners_) l->heard(words);
}

void GameInput::listen(Listener& l) { listeners_.push_back(&l); }

void GameInput::forget(Listener& l) { std::erase(listeners_, &l); }

}  // namespace wl
