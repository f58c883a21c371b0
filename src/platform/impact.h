#pragma once
// How a hit shows on the screen: a flash on the one struck, a shake of the world's view, and
// floating numbers kept readable. Presentation only: none of it changes what the rules see,
// and the dump, the digest and a recording hold none of it.
#include "platform/engine.h"

namespace wl::impact {

enum class Flash {
  Struck,  ///< an enemy took a hit: a short white flash
  Hurt,    ///< the hero lost a heart: a longer red one
};
/// The pictures of `figure` and of everything below it flash for a moment.
void flash(const SceneObject& figure, Flash kind);

enum class Shake {
  Hurt,      ///< the hero took a hit
  Blast,     ///< an explosion went off
  BossDown,  ///< a boss fell
};
/// The world's view shakes a little for a moment; the UI stays still.
void shake(Shake kind);

/// `number` is a floating number: it is drawn inside the screen and clear of the others.
void floatingNumber(const SceneObject& number);

}  // namespace wl::impact
