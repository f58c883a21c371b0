#pragma once
// The saved progress in one table: every key the game keeps in the preference store, once, with
// the field it fills, its default, its range and who writes it. Loading, saving, the ranges
// stored values are brought into, `wulin prefs` and the README's table all read it; a save names
// its key by a string that is looked up here when the program is compiled, so a key that is not
// in the table does not build. Adding a saved value is adding its row.
#include <array>
#include <climits>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "hub/main.h"
#include "title/logo.h"

namespace wl {

/// The lowest and highest value a key may hold: a stored value outside is brought to the nearer
/// end when it is loaded. It has no default, so that no row can leave it out.
struct SavedRange {
  constexpr SavedRange(int lo, int hi) : lo(lo), hi(hi) {}
  /// An array whose elements each have their own highest value (a skill's top level).
  constexpr SavedRange(int lo, std::span<const int> hiEach) : lo(lo), hi(INT_MAX), hiEach(hiEach) {}
  int lo, hi;
  std::span<const int> hiEach;
};
inline constexpr SavedRange kFlag{0, 1};         ///< 0 no, 1 yes
inline constexpr SavedRange kCount{0, INT_MAX};  ///< a counter with no top but the int range's

/// The scene whose creation loads a key into its field.
enum class LoadedIn { Hub, Title };

/// One saved value, or an array of them stored one key per element: the name followed directly
/// by the index in decimal ("role_skill_lv" and 3 give "role_skill_lv3").
struct SavedKey {
  std::string_view name;
  std::span<int> field;  ///< what it fills: one int, or an array's elements from `first` on
  SavedRange range;
  int fallback = 0;      ///< the value of a key never written
  bool array = false;
  int first = 0;         ///< an array's first index ("gk_open" from 1: gk_open1 to gk_open3)
  LoadedIn loadedIn = LoadedIn::Hub;
  std::string_view writer;  ///< who writes it, and when; "never" for one that is only read

  constexpr int count() const { return static_cast<int>(field.size()); }
  constexpr int lo() const { return range.lo; }
  /// The highest value of the element at `index` (an array's index, from `first`).
  constexpr int hi(int index) const { return range.hiEach.empty() ? range.hi : range.hiEach[index]; }
  constexpr bool isFlag() const { return range.lo == 0 && range.hi == 1 && range.hiEach.empty(); }
  /// The stored key of the element at `index`, or the key itself.
  std::string key(int index = 0) const { return array ? std::string(name) + std::to_string(index) : std::string(name); }
  /// The index of the element `stored` names in this row, or nullopt when it names none of them.
  constexpr std::optional<int> indexOf(std::string_view stored) const;
};

namespace saved_detail {
constexpr std::span<int> one(int& field) { return {&field, 1}; }
}  // namespace saved_detail

/// In load order: a later row that fills the same element decides it.
inline constexpr std::array kSavedProgress{
    SavedKey{.name = "game_gk_index", .field = saved_detail::one(Main::game_gk_index), .range = kCount,
             .writer = "leaving a won battle for the hub: the next level's index"},
    SavedKey{.name = "first_info", .field = saved_detail::one(Main::first_info), .range = kFlag, .writer = "never"},
    SavedKey{.name = "first_game", .field = saved_detail::one(Main::first_game), .range = kFlag,
             .writer = "the start of the first battle: 1 (its tutorial has been shown)"},
    SavedKey{.name = "total_role_exp", .field = saved_detail::one(Main::total_role_exp), .range = kCount,
             .writer = "never"},
    SavedKey{.name = "total_gold", .field = saved_detail::one(Main::total_gold), .range = kCount,
             .writer = "leaving a battle for the hub (the points earned), opening or learning a skill "
                       "(its cost), the video worth 250 points"},
    SavedKey{.name = "is_sound", .field = saved_detail::one(Main::is_sound), .range = kFlag, .fallback = 1,
             .writer = "never (a battle turns sound on in memory only)"},
    SavedKey{.name = "hp_free_add", .field = saved_detail::one(Main::hp_free_add), .range = {0, 5},
             .writer = "the hub's video for a heart: one more"},
    SavedKey{.name = "role_max_hp", .field = saved_detail::one(Main::role_max_hp), .range = {1, 9}, .fallback = 1,
             .writer = "each heart gained in the hub: a level of skill 0, the video for a heart"},
    SavedKey{.name = "role_gong_atk", .field = saved_detail::one(Main::role_gong_atk), .range = kCount,
             .fallback = 2, .writer = "never"},
    SavedKey{.name = "game_first_lose", .field = saved_detail::one(Main::game_first_lose), .range = kFlag,
             .writer = "never"},
    SavedKey{.name = "item_is_open", .field = Main::item_is_open, .range = kFlag, .array = true,
             .writer = "winning the battle of level index 2, 5, ..., 20: pickup index / 3 can drop from then on"},
    SavedKey{.name = "role_skill_lv", .field = Main::role_skill_lv, .range = {0, Main::SKILL_MAX_LV}, .array = true,
             .writer = "learning a level of the skill in the hub"},
    SavedKey{.name = "role_skill_unlock", .field = Main::role_skill_unlock, .range = kFlag, .array = true,
             .writer = "opening the skill in the hub: 1"},
    SavedKey{.name = "role_skill_wp_unlock0", .field = saved_detail::one(Main::role_skill_unlock[0]),
             .range = kFlag, .fallback = 1, .writer = "never; it decides skill 0, whatever role_skill_unlock0 holds"},
    SavedKey{.name = "gk_open0", .field = saved_detail::one(Main::gk_open[0]), .range = kFlag, .fallback = 1,
             .writer = "never"},
    SavedKey{.name = "gk_open", .field = std::span<int>(Main::gk_open).subspan(1), .range = kFlag, .array = true,
             .first = 1, .writer = "never"},
    SavedKey{.name = "chaping_num", .field = saved_detail::one(Main::chaping_num), .range = kCount,
             .writer = "never"},
    SavedKey{.name = "cg_state", .field = saved_detail::one(Logo::cg_state), .range = kFlag,
             .loadedIn = LoadedIn::Title, .writer = "the story's last page, read: 1"},
};

constexpr std::optional<int> SavedKey::indexOf(std::string_view stored) const {
  if (!array) return stored == name ? std::optional<int>(0) : std::nullopt;
  if (!stored.starts_with(name)) return std::nullopt;
  const std::string_view digits = stored.substr(name.size());
  // Written as the game writes it: no sign, no leading zero, and short enough to be an index.
  if (digits.empty() || digits.size() > 3 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
  int index = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    index = index * 10 + (c - '0');
  }
  if (index < first || index >= first + count()) return std::nullopt;
  return index;
}

/// A row of the table and an element of it: what a stored key names.
struct SavedSlot {
  const SavedKey* row;
  int index;
  /// `value` brought into the row's range for this element.
  int inRange(int value) const;
};

/// The row and element that the stored key names, or nullopt for a key the game does not keep.
constexpr std::optional<SavedSlot> findSavedKey(std::string_view stored) {
  for (const SavedKey& row : kSavedProgress)
    if (auto index = row.indexOf(stored)) return SavedSlot{&row, *index};
  return std::nullopt;
}

namespace saved_detail {
consteval const SavedKey& row(std::string_view name, bool array) {
  for (const SavedKey& r : kSavedProgress)
    if (r.name == name) {
      if (r.array != array) throw "an array's key takes an index, a single key none";
      return r;
    }
  throw "no such key in the saved-progress table";
}
// Every row says who writes it, its default lies in its range, and every stored key names one
// element of one row.
consteval bool rowsAreSound() {
  for (const SavedKey& a : kSavedProgress) {
    if (a.writer.empty() || a.count() < 1) return false;
    if (a.fallback < a.lo() || (a.range.hiEach.empty() && a.fallback > a.range.hi)) return false;
    if (!a.range.hiEach.empty() && a.range.hiEach.size() != static_cast<std::size_t>(a.first + a.count())) return false;
    for (const SavedKey& b : kSavedProgress) {
      if (&a == &b) continue;
      if (a.name == b.name) return false;
      if (!a.array && b.indexOf(a.name)) return false;
      if (a.array && b.array && b.name.starts_with(a.name)) return false;
    }
  }
  return true;
}
}  // namespace saved_detail
static_assert(saved_detail::rowsAreSound(), "a key named by two rows, a default out of its range, or a row without its writer");

/// A single key of the table, named by its string literal and found when the program is compiled.
class SavedName {
public:
  // Implicit, so that a call names its key as a literal: saveProgress("total_gold").
  consteval SavedName(const char* name) : row_(&saved_detail::row(name, false)) {}
  const SavedKey& row() const { return *row_; }

private:
  const SavedKey* row_;
};

/// An array of keys of the table, named by its base name (its elements take an index).
class SavedArrayName {
public:
  consteval SavedArrayName(const char* name) : row_(&saved_detail::row(name, true)) {}
  const SavedKey& row() const { return *row_; }

private:
  const SavedKey* row_;
};

/// Writes the field's value under its key: at once, or with the other writes of the player's
/// action while a PreferenceTransaction is open. Change the field first, then save it.
void saveProgress(SavedName key);
/// The same for the element at `index` of an array (std::out_of_range beyond its keys).
void saveProgress(SavedArrayName key, int index);
/// Fills the fields of every row the given scene loads from the store, each within its range.
void loadSavedProgress(LoadedIn scene);

/// The stored key of a row (for a store set up outside the game, such as the balance report's).
inline std::string savedKey(SavedName key) { return key.row().key(); }
std::string savedKey(SavedArrayName key, int index);

}  // namespace wl
