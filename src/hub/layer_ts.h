#pragma once
// A one-line notice panel, cloned from "Pre/ts_layer" (plain) or "Pre/ts_layer2" (shortage,
// with a video offer for points). It lives until its close or video control is used.
#include <string>

#include "platform/engine.h"

namespace wl {

class LayerTS : public Component {
public:
  static void describe(ClassBinder<LayerTS>& c);

  void initStr(const std::string& t_str);
  /// Closes the notice and sets the time scale back to 1.
  void btnTS_close();
  /// Asks the hub for the points video, then closes the notice. Outside the hub it only closes.
  void btnVideo();
};
template <> inline constexpr const char* className<LayerTS> = "LayerTS";

}  // namespace wl
