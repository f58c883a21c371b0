/*
 * Fills in a floating text and starts its short life: both init methods end in rise, which moves
 * the object and schedules its removal.
 */
#include "shots/up_txt.h"

#include "platform/registry.h"
#include "platform/tween.h"

namespace wl {

namespace {
constexpr float kRise = 0.3f, kRiseTime = 0.1f, kLife = 0.3f;
constexpr float kPopFrom = 0.1f, kPopTo = 1.2f;
}  // namespace

void UpTxt::describe(ClassBinder<UpTxt>& c) {
  c.field("txt", &UpTxt::txt).field("is_baoji", &UpTxt::is_baoji).op("act_over", &UpTxt::act_over);
}

void UpTxt::initText(int value, bool is_zhong_ji) {
  is_baoji = is_zhong_ji;
  txt->text = "-" + std::to_string(value);
  if (is_baoji) {
    object().setLocalScale({kPopFrom, kPopFrom, 1});
    tween::scale(object(), kPopTo, kRiseTime);
  }
  rise();
}

void UpTxt::initTextEx(const std::string& value) {
  txt->text = value;
  rise();
}

void UpTxt::act_over() { destroy(object()); }

void UpTxt::rise() {
  // The target height comes from the current local one, so the object must be parented and placed
  // first: from y 2 it reaches 2.3.
  tween::moveY(object(), object().localPosition().y + kRise, kRiseTime);
  destroy(object(), kLife);
}

}  // namespace wl
