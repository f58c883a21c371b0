#pragma once
// The one way input reaches the game, whoever gives it (the controls of the window and the
// page, a script, the autoplay, a replay): the joystick's drags and releases, presses of
// controls, the objects the controls move, and what the program applies of its own (the shown
// advertisement's controls, the ads' settings, a script's changes). So it is also the one place
// a run's input is heard: a recording listens here. The words are those of app/recording.h.
#include <string>
#include <vector>

#include "platform/math.h"

namespace wl {

class Engine;
class Joystick;
class SceneObject;

class GameInput {
public:
  using Words = std::vector<std::string>;
  class Listener {
  public:
    virtual ~Listener() = default;
    /// An input, just before it acts.
    virtual void heard(const Words& words) = 0;
  };

  explicit GameInput(Engine& engine) : engine_(engine) {}

  /// Axis values in -1..1 (the joystick takes them only while enabled).
  void drag(Joystick& joystick, float x, float y);
  void release(Joystick& joystick);
  /// Presses a button object as a tap would; false with a reason when it takes no tap.
  bool press(SceneObject& button, std::string& why);
  /// Moves a control's picture (the joystick where the finger went, its knob).
  void place(SceneObject& object, Vec3 localPosition);
  /// Input the program has applied itself, heard as these words.
  void report(const Words& words);

  void listen(Listener& listener);
  void forget(Listener& listener);

private:
  /// Words are made only while someone listens: a run without a recording pays nothing.
  bool heard() const { return !listeners_.empty(); }

  Engine& engine_;
  std::vector<Listener*> listeners_;
};

}  // namespace wl
