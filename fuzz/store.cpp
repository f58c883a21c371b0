// The store's load: any bytes as the player's prefs.db are opened as the game opens its store
// (checked, kept aside when damaged or another program's), listed, written in a transaction and
// loaded into the hub's saved fields. Whatever the file holds, the game starts.
#include "backends/sqlite/preference_file.h"
#include "engine/engine.h"
#include "game/game_classes.h"
#include "hub/main.h"
#include "scratch.h"

using namespace wl;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quiet();
  static const fuzz::ScratchFolder scratch;
  std::filesystem::remove_all(scratch.path() / "data");
  scratch.put("data/prefs.db", data, size);
  OpenedStore opened = openPreferenceStore(scratch.path() / "data");
  PreferenceStore& store = *opened.store;
  store.all();
  {
    const PreferenceTransaction purchase(store);
    store.setInt("total_gold", store.getInt("total_gold", 0) / 2);
    store.setInt("role_skill_lv0", 1);
  }
  Engine engine(EngineConfig{WULIN_ASSETS, 1, std::move(opened.store), nullptr}, registerGameClasses);
  Main::loadProgress();
  return 0;
}
