#pragma once
// What both scene controllers' ad code shares. Ad events may arrive after the controller
// that asked for them is gone (its scene was left without detaching, or a new one has taken
// its place): such a handler does nothing.
#include <functional>

#include "platform/ads.h"
#include "platform/engine.h"

namespace wl {

template <class Controller> bool isLive(const Controller* self) {
  return Controller::share() == self && !self->object().destroyed();
}

template <class Controller> std::function<void()> liveHandler(Controller* self, void (Controller::*handler)()) {
  return [self, handler] {
    if (isLive(self)) (self->*handler)();
  };
}

/// The controller's rewarded video, taken at its ad set-up.
inline ads::RewardBasedVideo& rewardedVideo(ads::RewardBasedVideo* taken) {
  if (!taken) throw Missing("the rewarded video before the ad set-up");
  return *taken;
}

}  // namespace wl
