#pragma once
// The saved progress in one table: every key the game keeps in the preference store, once, with
// the field it fills, its range, its default, the scene that loads it and who writes it. Loading,
// saving, `wulin prefs` and the README's table all read it. A save names its key by a string
// literal that is looked up here when the program is compiled, so a key that is not in the table
// does not build. A new saved value is a new row.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "hub/main.h"
#include "hub/player_sound.h"
#include "hub/saved_key.h"
#include "title/logo.h"

namespace wl {

/// In load order: a later row that fills the same element decides it.
inline constexpr std::array kSavedProgress{
    SavedKey{.name = "game_gk_index", .field = Main::game_gk_index, .range = kCount,
             .writer = "leaving a won battle for the hub: the next level's index"},
    SavedKey{.name = "first_info", .field = Main::first_info, .range = kFlag, .writer = "never"},
    SavedKey{.name = "first_game", .field = Main::first_game, .range = kFlag,
             .writer = "the start of the first battle: 1 (its tutorial has been shown)"},
    SavedKey{.name = "total_role_exp", .field = Main::total_role_exp, .range = kCount, .writer = "never"},
    SavedKey{.name = "total_gold", .field = Main::total_gold, .range = kCount,
             .writer = "leaving a battle for the hub (the points earned), opening or learning a skill "
                       "(its cost), the video worth 250 points"},
    SavedKey{.name = "is_sound", .field = Main::is_sound, .range = kFlag, .fallback = 1,
             .writer = "never (a battle turns sound on in memory only)"},
    SavedKey{.name = "hp_free_add", .field = Main::hp_free_add, .range = {0, 5},
             .writer = "the hub's video for a heart: one more"},
    SavedKey{.name = "role_max_hp", .field = Main::role_max_hp, .range = {1, 9}, .fallback = 1,
             .writer = "each heart gained in the hub: a level of skill 0, the video for a heart"},
    SavedKey{.name = "role_gong_atk", .field = Main::role_gong_atk, .range = kCount, .fallback = 2, .writer = "never"},
    SavedKey{.name = "game_first_lose", .field = Main::game_first_lose, .range = kFlag, .writer = "never"},
    SavedKey{.name = "item_is_open", .field = Main::item_is_open, .range = kFlag,
             .writer = "winning the battle of level index 2, 5, ..., 20: pickup index / 3 can drop from then on"},
    SavedKey{.name = "role_skill_lv", .field = Main::role_skill_lv, .range = {0, Main::SKILL_MAX_LV},
             .writer = "learning a level of the skill in the hub"},
    SavedKey{.name = "role_skill_unlock", .field = Main::role_skill_unlock, .range = kFlag,
             .writer = "opening the skill in the hub: 1"},
    SavedKey{.name = "role_skill_wp_unlock0", .field = Main::role_skill_unlock[0], .range = kFlag, .fallback = 1,
             .writer = "never; it decides skill 0, whatever role_skill_unlock0 holds"},
    SavedKey{.name = "gk_open0", .field = Main::gk_open[0], .range = kFlag, .fallback = 1, .writer = "never"},
    SavedKey{.name = "gk_open", .field = std::span<int>(Main::gk_open).subspan(1), .range = kFlag, .first = 1,
             .writer = "never"},
    SavedKey{.name = "chaping_num", .field = Main::chaping_num, .range = kCount, .writer = "never"},
    SavedKey{.name = "cg_state", .field = Logo::cg_state, .range = kFlag, .loadedIn = LoadedIn::Title,
             .writer = "the story's last page, read: 1"},
    SavedKey{.name = "music_on", .field = PlayerSound::music_on, .range = kFlag, .fallback = 1,
             .loadedIn = LoadedIn::Launch, .writer = "the settings panel's music switch: 1 heard, 0 silent"},
    SavedKey{.name = "effects_on", .field = PlayerSound::effects_on, .range = kFlag, .fallback = 1,
             .loadedIn = LoadedIn::Launch, .writer = "the settings panel's effects switch: 1 heard, 0 silent"},
};

/// The row and element that the stored key names, or nullopt for a key the game does not keep.
constexpr std::optional<SavedSlot> findSavedKey(std::string_view stored) {
  for (const SavedKey& row : kSavedProgress)
    if (auto index = row.indexOf(stored)) return SavedSlot{&row, *index};
  return std::nullopt;
}


/// A row of the table named by its string literal and found when the program is compiled: a
/// single key (`Array` false) or an array's base name, whose elements take an index.
template <bool Array> class SavedKeyName {
public:
  // Implicit, so that a call names its key as a literal: saveProgress("total_gold").
  consteval SavedKeyName(const char* name) : row_(&find(name)) {}
  const SavedKey& row() const { return *row_; }

private:
  static consteval const SavedKey& find(std::string_view name) {
    for (const SavedKey& r : kSavedProgress)
      if (r.name == name) {
        if (r.array() != Array) throw "an array's key takes an index, a single key none";
        return r;
      }
    throw "no such key in the saved-progress table";
  }
  const SavedKey* row_;
};
using SavedName = SavedKeyName<false>;
using SavedArrayName = SavedKeyName<true>;

/// Writes the field's value under its key: at once, or with the other writes of the player's
/// action while a PreferenceTransaction is open. Change the field first, then save it.
void saveProgress(SavedName key);
/// The same for the element at `index` of an array (std::out_of_range beyond its keys).
void saveProgress(SavedArrayName key, int index);
/// Fills the fields of every row loaded then (a scene's creation, or the launch) from the store,
/// each within its range.
void loadSavedProgress(LoadedIn when);

/// The stored key of a row (for a store set up outside the game, such as the balance report's).
inline std::string savedKey(SavedName key) { return key.row().key(); }
std::string savedKey(SavedArrayName key, int index);

}  // namespace wl
