/*
 * Plays a named animation once, then lets that name decide on completion whether the object is
 * destroyed.
 */
#include "shots/efx.h"

#include "platform/registry.h"

namespace wl {

void Efx::describe(ClassBinder<Efx>& c) { c.field("sp_efx", &Efx::sp_efx).field("efx_index", &Efx::efx_index); }

void Efx::awake() { efx_index = 0; }

void Efx::initEfx(const std::string& t_str, int index) {
  efx_index = index;
  sp_efx->play(t_str, 1);
  sp_efx->onComplete(this, [this](const std::string& name) { EventHandler(name); });
}

// An effect with any other animation name stays in the scene after completing.
void Efx::EventHandler(const std::string& animation) {
  if (animation == "hit_efx" || animation == "dead_efx") destroy(object());
}

}  // namespace wl
