#pragma once
// The settings panel of the battle: it holds the battle still while open, switches the
// player's music and effects on or off (kept for every later screen and run), and closing it
// goes on where the battle was.
#include "platform/engine.h"
#include "platform/ui.h"

namespace wl {

class SetLayer : public Component {
public:
  static void describe(ClassBinder<SetLayer>& c);
  void awake() override;
  void btnClose();
  void btnMusic();
  void btnEffects();

  Ref<Text> txt_music, txt_effects;

private:
  void showSwitches();
  float resume_scale = 1;  // the time scale when the panel opened (0 under a dialogue)
};
template <> inline constexpr const char* className<SetLayer> = "SetLayer";

}  // namespace wl
