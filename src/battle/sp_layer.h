#pragma once
// The sprite layer's companion: orders the characters in depth by their height on the field
// and counts the live enemies for the spawner, every fixed step.
#include "platform/engine.h"

namespace wl {

class SpLayer : public Component {
public:
  static void describe(ClassBinder<SpLayer>& c);
  void fixedUpdate() override;

  Ref<SceneObject> father_layer;
};
template <> inline constexpr const char* className<SpLayer> = "SpLayer";

}  // namespace wl
