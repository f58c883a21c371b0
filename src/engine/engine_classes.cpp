// The engine's own component classes, registered like script classes so that scenes can
// use them and the dump shows them.
#include "engine/camera_view.h"
#include "engine/ui_layout.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/joystick.h"
#include "platform/physics.h"
#include "platform/registry.h"
#include "platform/ui.h"

namespace wl {

namespace {
// Both colliders share these three fields, so one template binds them for each. The binder comes
// in by reference, so the fields go onto the class the caller is already registering. T must have
// members called trigger, layer and offset.
template <class T> void colliderFields(ClassBinder<T>& c) {
  c.field("trigger", &T::trigger).field("layer", &T::layer).field("offset", &T::offset);
}
}  // namespace

// The Engine constructor calls this before the game's own registration and before it creates the
// assets, so these classes are in the registry by the time the project and scenes load. The quoted
// name, not the C++ member, is what a field is known by: renaming a member leaves data files
// valid, while changing the string does not.
void registerEngineClasses(Registry& r) {
  r.add<Text>()
      .field("text", &Text::text)
      .field("size", &Text::size)
      .field("color", &Text::color)
      .field("align", &Text::align)
      .field("outline", &Text::outline)
      .field("outline_width", &Text::outline_width)
      .field("width", &Text::width)
      .field("font", &Text::font);
  r.add<Image>()
      .field("sprite", &Image::sprite)
      .field("fill", &Image::fill)
      .field("size", &Image::size)
      .field("color", &Image::color)
      .field("fill_from", &Image::fill_from)
      .field("blocks_taps", &Image::blocks_taps);
  r.add<Canvas>().field("settings_button", &Canvas::settings_button);
  r.add<Button>()
      .field("target", &Button::target)
      .field("handler", &Button::handler)
      .field("arg", &Button::arg)
      .field("interactable", &Button::interactable)
      .field("size", &Button::size)
      .field("closes_panel", &Button::closes_panel);
  // Engine::setAudio reads clip, loop, volume and playing to start music that was already marked
  // as playing before a sound output was given.
  r.add<AudioSource>()
      .field("clip", &AudioSource::clip)
      .field("loop", &AudioSource::loop)
      .field("volume", &AudioSource::volume)
      .field("playing", &AudioSource::playing)
      .field("play_on_start", &AudioSource::play_on_start);
  r.add<SkeletonAnimation>()
      .field("skeleton", &SkeletonAnimation::skeleton)
      .field("animation", &SkeletonAnimation::animation)
      .field("flip", &SkeletonAnimation::flip)
      .field("loops_left", &SkeletonAnimation::loops_left);
  // Changing values such as is_dragged are registered beside the settings, so a state dump shows
  // them too.
  r.add<Joystick>()
      .field("enabled", &Joystick::enabled)
      .field("speed_x", &Joystick::speed_x)
      .field("speed_y", &Joystick::speed_y)
      .field("radius", &Joystick::radius)
      .field("dead_zone", &Joystick::dead_zone)
      .field("touch_top", &Joystick::touch_top)
      .field("is_dragged", &Joystick::is_dragged)
      .field("axis_x", &Joystick::axis_x)
      .field("axis_y", &Joystick::axis_y);
  r.add<CameraRig>()
      .field("follow", &CameraRig::follow)
      .field("view_height", &CameraRig::view_height)
      .field("min", &CameraRig::min)
      .field("max", &CameraRig::max)
      .field("bounds_min", &CameraRig::bounds_min)
      .field("bounds_max", &CameraRig::bounds_max)
      .field("clear_top", &CameraRig::clear_top)
      .field("clear_bottom", &CameraRig::clear_bottom);
  r.add<KeepInView>().field("margin", &KeepInView::margin);
  r.add<Anchor>().field("edge", &Anchor::edge);
  r.add<Row>().field("members", &Row::members).field("spacing", &Row::spacing);
  // Engine::setField tries a new value for a body or collider on a fresh component first, so a
  // value the physics refuses never reaches the live one.
  r.add<RigidBody2D>()
      .field("body_type", &RigidBody2D::body_type)
      .field("mass", &RigidBody2D::mass)
      .field("drag", &RigidBody2D::drag)
      .field("fixed_rotation", &RigidBody2D::fixed_rotation);
  // The binder needs a name here because colliderFields takes a non-const reference. The circle
  // ends up with four fields: its radius and the three shared ones.
  auto circle = r.add<CircleCollider2D>();
  circle.field("radius", &CircleCollider2D::radius);
  colliderFields(circle);
  auto box = r.add<BoxCollider2D>();
  box.field("size", &BoxCollider2D::size);
  colliderFields(box);
}

}  // namespace wl
