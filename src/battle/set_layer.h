#pragma once
// The settings panel of the battle: it holds the battle still while open, switches the
// sound on or off for this run, and closing it goes on where the battle was.
#include "platform/engine.h"
#include "platform/ui.h"

namespace wl {

class SetLayer : public Component {
public:
  static void describe(ClassBinder<SetLayer>& c);
  void awake() override;
  void btnClose();
  void btnSound();

  Ref<Text> txt_sound;

private:
  void showSound();
  float resume_scale = 1;  // the time scale when the panel opened (0 under a dialogue)
};
template <> inline constexpr const char* className<SetLayer> = "SetLayer";

}  // namespace wl
