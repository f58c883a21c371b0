// Behaviour of the engine's own components.
#include <algorithm>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/physics_system.h"
#include "engine/text_values.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/joystick.h"
#include "platform/physics.h"

namespace wl {

bool soundOn() { return Engine::current().soundOn(); }

void AudioSource::play() {
  // Set before the output is looked for, so the source counts as playing even in a run without
  // audio.
  playing = true;
  Engine& e = Engine::current();
  if (e.audio()) e.audio()->play(this, e.assets().soundFile(clip.name), loop, volume);
}

void AudioSource::stop() {
  playing = false;
  if (AudioOutput* out = Engine::current().audio()) out->stop(this);
}

void AudioSource::start() {
  // The sound setting is asked here and not in play(), so a direct call to play() goes ahead with
  // the sound off.
  if (play_on_start && soundOn()) play();
}

void playEffect(const std::string& clip) {
  if (Engine& e = Engine::current(); e.assets().hasSound(clip)) e.playSound(clip);
}

void setHearing(Hearing hearing) { Engine::current().setHearing(hearing); }

void Joystick::drag(float x, float y) {
  if (!enabled) return;
  is_dragged = true;
  axis_x = std::clamp(x, -1.f, 1.f);
  axis_y = std::clamp(y, -1.f, 1.f);
  update();
}

void Joystick::release() {
  is_dragged = false;
  axis_x = axis_y = 0;
  // The deltas are worked out again at once, so whoever reads them before the next update() finds
  // zero and not the last drag.
  update();
}

void Joystick::update() {
  const float dt = Engine::current().frameTime();
  // The axis is a share of full speed: 0.5 at speed 4 over a frame of 0.02 s gives a step of 0.04.
  delta_x = is_dragged ? axis_x * speed_x * dt : 0;
  delta_y = is_dragged ? axis_y * speed_y * dt : 0;
}

void SkeletonAnimation::play(const std::string& name, int times) {
  // The name is looked up before any field changes, so when this throws, the animation that was
  // playing goes on.
  const SkeletonDesc& sk = Engine::current().assets().skeleton(skeleton);
  auto it = sk.animations.find(name);
  if (it == sk.animations.end()) throw Missing("skeleton " + codec::quote(skeleton) + " has no animation " + codec::quote(name));
  animation = name;
  time = 0;
  complete = false;
  // A negative count takes the repeat from the skeleton's data; 0, from either source, loops
  // forever.
  loops_left = times < 0 ? it->second.repeat : times;
}

void SkeletonAnimation::onComplete(const Component* owner, CompleteHandler handler) {
  // One handler per owner: a second registration by the same owner is dropped and the first stays.
  for (auto& h : handlers)
    if (h.first == owner) return;
  handlers.emplace_back(owner, std::move(handler));
}

void SkeletonAnimation::update() {
  if (animation.empty() || complete) return;
  // The length is cached under both names, so the lookup by name is repeated just when the
  // skeleton or the animation changes.
  if (animation != lengthAnimation_ || skeleton != lengthSkeleton_) {
    length_ = Engine::current().assets().skeleton(skeleton).animations.at(animation).duration;
    lengthSkeleton_ = skeleton;
    lengthAnimation_ = animation;
  }
  const float duration = length_;
  time += Engine::current().deltaTime();
  if (time < duration) return;
  if (loops_left == 0) {  // forever
    time = std::fmod(time, duration);
    return;
  }
  // A count below zero, as a script can set, ends like the last of the plays.
  if (loops_left > 1) {
    --loops_left;
    time -= duration;
    return;
  }
  loops_left = 0;
  // Time rests on the end of the animation, and `complete` makes later updates return until play()
  // clears it.
  time = duration;
  complete = true;
  // Copied because a handler that calls play() changes `animation` while the remaining handlers
  // still need the finished name.
  const std::string done = animation;
  auto copy = handlers;  // a handler may register another or play a new animation
  for (auto& h : copy) h.second(done);
}

void RigidBody2D::addForce(Vec2 f) { Engine::current().physics().addForce(*this, f); }
Vec2 RigidBody2D::velocity() const { return Engine::current().physics().velocity(*this); }
void RigidBody2D::setVelocity(Vec2 v) { Engine::current().physics().setVelocity(*this, v); }

}  // namespace wl
