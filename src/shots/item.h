#pragma once
// A pickup lying on the field: it takes effect when the hero touches it, then disappears.
#include "platform/engine.h"
#include "platform/ui.h"

namespace wl {

class Item : public Component {
public:
  /// The kinds, numbered as the item tables and the pictures "item0" to "item6" are.
  enum Kind : int { kBlastAndHeal, kInvulnerable, kRage, kRing, kBlades, kCross, kHeal };

  static void describe(ClassBinder<Item>& c);
  /// Sets the kind (a Kind) and shows its picture.
  void initItem(int index);
  void onTriggerEnter(SceneObject& other) override;

  Ref<Image> sp_img;

private:
  int item_index = 0;
  bool taken = false;  // one touch only, even if several reports arrive before removal
};
template <> inline constexpr const char* className<Item> = "Item";

}  // namespace wl
