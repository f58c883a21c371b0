// The game's engine services, served by the running engine.
#include <cstdint>

#include "engine/engine.h"
#include "engine/text_values.h"

namespace wl {

Template loadTemplate(const std::string& path) { return Engine::current().loadTemplate(path); }
SceneObject& instantiate(const Template& t, Vec3 position, float rotation) {
  return Engine::current().instantiate(t, position, rotation);
}
void destroy(SceneObject& object, float delay) { Engine::current().destroy(object, delay); }
Sprite loadSprite(const std::string& name) {
  if (const Sprite* s = Engine::current().assets().sprite(name)) return *s;
  throw Missing("sprite " + codec::quote(name));
}

void loadScene(const std::string& name) { Engine::current().requestScene(name); }
const std::string& sceneName() { return Engine::current().sceneName(); }
// The pointers own nothing, and the list is a snapshot that does not follow roots added or removed
// later.
std::vector<SceneObject*> sceneRoots() {
  std::vector<SceneObject*> out;
  for (auto& r : Engine::current().roots()) out.push_back(r.get());
  return out;
}

float fixedDeltaTime() { return Engine::current().project().fixed_step; }
float deltaTime() { return Engine::current().deltaTime(); }
float timeScale() { return Engine::current().timeScale(); }
void setTimeScale(float scale) { Engine::current().setTimeScale(scale); }
void setTargetFrameRate(int fps) { Engine::current().setTargetFrameRate(fps); }

// `hi` is excluded. An empty or reversed range gives `lo` without drawing from the generator, so
// the random sequence does not advance.
int randomRange(int lo, int hi) {
  if (hi <= lo) return lo;
  // Rejection keeps every value equally likely, independent of the library's distributions.
  const std::uint32_t span = static_cast<std::uint32_t>(hi - lo);
  // The limit is the largest multiple of span that fits. For span 10 it is 4294967290; the six raw
  // values from there up are drawn again, as they would favour results 0 to 5.
  const std::uint32_t limit = UINT32_MAX - UINT32_MAX % span;
  std::uint32_t r;
  do r = Engine::current().random()(); while (r >= limit);
  return lo + static_cast<int>(r % span);
}

float randomRange(float lo, float hi) {
  // Unlike the integer version, this one can return `hi` itself. The division is done in double
  // because a float cannot hold all 32 bits.
  const double unit = static_cast<double>(Engine::current().random()()) / 4294967295.0;  // [0, 1]
  return static_cast<float>(lo + (hi - lo) * unit);
}

PreferenceStore& prefs() { return Engine::current().prefs(); }

namespace ads {
namespace {
// Both accessors below go through here, so a run without ad services gets an exception at the call
// and not a null reference.
AdServices& services() {
  if (AdServices* s = Engine::current().ads()) return *s;
  throw Missing("ad services (none were given to this run)");
}
}  // namespace
AdNetwork& network() { return services().network(); }
VideoAdService& videoService() { return services().videoService(); }
}  // namespace ads

}  // namespace wl
