// The window's events as the game's controls: mouse and fingers as pointers, the keyboard's
// direction keys and its confirm/back/focus keys, a game controller's left stick and A/B.
#include <SDL.h>

#include <cmath>

#include "backends/sdl/sdl_window.h"
#include "platform/engine.h"

namespace wl {

namespace {

// The mouse shares one id space with the fingers, whose SDL ids are passed on as they come.
constexpr long kMousePointer = -1;

// One bit each, so that `held_` can keep several directions at once.
enum Direction { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };

// Scancodes name a key's position, so WASD stays the same cluster on any keyboard layout. 0 means
// the key is no direction key.
int directionOf(SDL_Scancode k) {
  switch (k) {
    case SDL_SCANCODE_A: case SDL_SCANCODE_LEFT: return kLeft;
    case SDL_SCANCODE_D: case SDL_SCANCODE_RIGHT: return kRight;
    case SDL_SCANCODE_W: case SDL_SCANCODE_UP: return kUp;
    case SDL_SCANCODE_S: case SDL_SCANCODE_DOWN: return kDown;
    default: return 0;
  }
}

// Opposite keys cancel out: left and right together give x = 0. Up is positive, and left with up
// gives (-1, 1), not scaled to length 1.
Vec2 vectorOf(int held) {
  return {static_cast<float>(((held & kRight) ? 1 : 0) - ((held & kLeft) ? 1 : 0)),
          static_cast<float>(((held & kUp) ? 1 : 0) - ((held & kDown) ? 1 : 0))};
}

// SDL's range is -32768 to 32767, so a full push the negative way comes out a hair beyond -1.
float axis(SDL_GameController* pad, SDL_GameControllerAxis a) {
  return SDL_GameControllerGetAxis(pad, a) / 32767.f;
}

}  // namespace

bool pressBack(Controls& controls, const DrawList& shown, const Overlay& overlay) {
  return (overlay.back && overlay.back()) || controls.back(shown);
}

void SdlWindow::key(const SDL_Event& event, Controls& controls, const DrawList& shown, const Overlay& overlay,
                    WindowEvents& out) {
  const SDL_KeyboardEvent& e = event.key;
  const SDL_Scancode k = e.keysym.scancode;
  // Directions come before the key-down test below because their releases matter too; a repeat
  // only sets a bit that is already set.
  if (const int d = directionOf(k)) {
    held_ = e.type == SDL_KEYDOWN ? held_ | d : held_ & ~d;
    controls.setKeyDirection(vectorOf(held_));
    return;
  }
  // Key-ups and repeats end here, so holding Enter confirms once and holding F11 does not flip the
  // window back and forth.
  if (e.type != SDL_KEYDOWN || e.repeat) return;
  const bool alt = e.keysym.mod & KMOD_ALT;
  // Alt+Enter has to be tested before plain Enter, or it would confirm instead.
  if (k == SDL_SCANCODE_F11 || (alt && (k == SDL_SCANCODE_RETURN || k == SDL_SCANCODE_KP_ENTER))) toggleFullscreen();
  else if (k == SDL_SCANCODE_F12) out.screenshot = true;
  else if (k == SDL_SCANCODE_RETURN || k == SDL_SCANCODE_KP_ENTER || k == SDL_SCANCODE_SPACE) {
    if (!(overlay.confirm && overlay.confirm())) controls.confirm(shown);
  } else if (k == SDL_SCANCODE_ESCAPE || k == SDL_SCANCODE_AC_BACK) {
    pressBack(controls, shown, overlay);
  } else if (k == SDL_SCANCODE_TAB) {
    controls.moveFocus(e.keysym.mod & KMOD_SHIFT ? -1 : 1, shown);
  }
}

WindowEvents SdlWindow::poll(Controls& controls, const DrawList& shown, const Overlay& overlay) {
  WindowEvents out;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // The overlay is offered only the press; moves and releases go to the controls whatever the
  // overlay did with it.
  auto down = [&](long id, Vec2 p) {
    if (!(overlay.tap && overlay.tap(p, shown.screen))) controls.pointerDown(id, p, shown);
  };
  for (SDL_Event e; SDL_PollEvent(&e);) {
    switch (e.type) {
      case SDL_QUIT: out.quit = true; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // A key let go while another window has the focus sends no key-up here, so its bit would
          // stay set.
          held_ = 0;
          controls.focusLost(shown);
        }
        // SIZE_CHANGED also comes when the program itself resizes the window, as
        // toggleFullscreen() does.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) fitCanvas();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: key(e, controls, shown, overlay, out); break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events under SDL_TOUCH_MOUSEID. Skipping those keeps a
        // finger from pressing twice, here and in its finger event.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          down(kMousePointer, toCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          controls.pointerMove(kMousePointer, toCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), shown);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          controls.pointerUp(kMousePointer, toCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), shown);
        break;
      // Finger positions run from 0 to 1 across the window: 0.5 in a window 720 wide is point 360,
      // which toCanvas() expects.
      case SDL_FINGERDOWN: down(static_cast<long>(e.tfinger.fingerId), toCanvas(e.tfinger.x * w, e.tfinger.y * h)); break;
      case SDL_FINGERMOTION:
        controls.pointerMove(static_cast<long>(e.tfinger.fingerId), toCanvas(e.tfinger.x * w, e.tfinger.y * h), shown);
        break;
      case SDL_FINGERUP:
        controls.pointerUp(static_cast<long>(e.tfinger.fingerId), toCanvas(e.tfinger.x * w, e.tfinger.y * h), shown);
        break;
      case SDL_CONTROLLERDEVICEADDED:
        // `which` is a device index in this event but an instance id in the removal below, hence
        // the different calls.
        if (!pad_) pad_ = SDL_GameControllerOpen(e.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        if (pad_ && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) == e.cdevice.which) {
          SDL_GameControllerClose(pad_);
          pad_ = nullptr;
          // With no pad the update after the loop is skipped, so the last push would otherwise
          // last.
          controls.setStick({});
        }
        break;
      case SDL_CONTROLLERBUTTONDOWN:
        if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A && !(overlay.confirm && overlay.confirm())) controls.confirm(shown);
        if (e.cbutton.button == SDL_CONTROLLER_BUTTON_B) pressBack(controls, shown, overlay);
        break;
      default: break;
    }
  }
  // The stick is read once, after the queue is drained. SDL's y axis grows downwards, so it is
  // negated to match the keys' up = +1.
  if (pad_) controls.setStick({axis(pad_, SDL_CONTROLLER_AXIS_LEFTX), -axis(pad_, SDL_CONTROLLER_AXIS_LEFTY)});
  return out;
}

}  // namespace wl
