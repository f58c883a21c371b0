/*
 * Runs a mine through its states: start arms it, the hero's touch switches the animation and sets
 * it off, and fixedUpdate then counts the fuse and destroys it.
 */
#include "shots/zha_dan.h"

#include "battle/tags.h"
#include "platform/registry.h"

namespace wl {

namespace {
constexpr int kArmed = 0, kSetOff = 1, kGone = 2;
constexpr float kFuse = 2.0f;
}  // namespace

void ZhaDan::describe(ClassBinder<ZhaDan>& c) {
  c.field("sp_efx", &ZhaDan::sp_efx).field("zhan_dan_index", &ZhaDan::zhan_dan_index).field("counter", &ZhaDan::counter);
}

void ZhaDan::start() {
  zhan_dan_index = kArmed;
  counter = 0;
  sp_efx->play("dj", -1);
}

void ZhaDan::fixedUpdate() {
  if (zhan_dan_index != kSetOff) return;
  counter += fixedDeltaTime();
  if (counter > kFuse) {
    zhan_dan_index = kGone;
    destroy(object());
  }
}

void ZhaDan::onTriggerEnter(SceneObject& other) {
  // Later touches are ignored, so they restart neither the fuse nor the animation.
  if (other.tag() != tags::kRole || zhan_dan_index != kArmed) return;
  zhan_dan_index = kSetOff;
  sp_efx->play("bj", -1);
}

}  // namespace wl
