#pragma once
// A floating number: shows a damage value or a word, rises a little and goes 0.3 s later.
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace wl {

class UpTxt : public Component {
public:
  static void describe(ClassBinder<UpTxt>& c);

  /// Shows "-value"; a critical hit also pops from tiny to larger than normal.
  void initText(int value, bool is_zhong_ji);
  void initTextEx(const std::string& value = "");
  /// Removes the number at once.
  void act_over();

  Ref<Text> txt;

private:
  void rise();

  bool is_baoji = false;
};
template <> inline constexpr const char* className<UpTxt> = "UpTxt";

}  // namespace wl
