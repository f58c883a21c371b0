#pragma once
// The title scene's controller: the pulsing start control and, on the first start only,
// the twelve story pages before the hub, which the player may skip.
#include <array>
#include <string>

#include "platform/engine.h"

namespace wl {

class Logo : public Component {
public:
  static void describe(ClassBinder<Logo>& c);

  static std::array<std::string, 12> CG_INFO;
  /// 1 once the story has been read to the end; saved under "cg_state".
  static inline int cg_state = 0;

  Ref<SceneObject> btn_menu;  ///< the start control; its scale pulses
  /// The story panel: children img_bg, img_head0..img_head2 and txt.
  Ref<SceneObject> ui_cg;
  int cg_index = 0;
  float menu_scale = 1;
  int scale_state = 0;  ///< 0 growing, 1 shrinking

  void start() override;
  void fixedUpdate() override;
  void btnStart();
  void refrushCG();
  void btnCG();
  /// The story panel's skip control: ends the story as its last page does.
  void btnSkipCG();

private:
  void endStory();
};
template <> inline constexpr const char* className<Logo> = "Logo";

}  // namespace wl
