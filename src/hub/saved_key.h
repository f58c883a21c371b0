#pragma once
// A row of the saved-progress table (hub/saved_progress.h): one stored value, or an array of them.
#include <array>
#include <climits>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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

/// What a row fills: one int, stored under one key, or an array's elements, one key each.
class SavedField {
public:
  constexpr SavedField(int& one) : elements_(&one, 1), array_(false) {}
  template <std::size_t N> constexpr SavedField(std::array<int, N>& all) : elements_(all), array_(true) {}
  /// Some of an array's elements, from the row's `first` index on.
  constexpr SavedField(std::span<int> some) : elements_(some), array_(true) {}
  constexpr bool array() const { return array_; }
  constexpr int count() const { return static_cast<int>(elements_.size()); }
  int& operator[](int i) const { return elements_[static_cast<std::size_t>(i)]; }

private:
  std::span<int> elements_;
  bool array_;
};

/// When a key is loaded into its field: with the creation of the hub or of the title, or once
/// at launch, before the first scene opens, whichever it is.
enum class LoadedIn { Hub, Title, Launch };

/// One saved value, or an array of them stored one key per element: the name followed directly
/// by the index in decimal ("role_skill_lv" and 3 give "role_skill_lv3").
struct SavedKey {
  std::string_view name;
  SavedField field;
  SavedRange range;
  int fallback = 0;  ///< the value of a key never written
  int first = 0;     ///< an array's first index ("gk_open" from 1: gk_open1 to gk_open3)
  LoadedIn loadedIn = LoadedIn::Hub;
  std::string_view writer;  ///< who writes it, and when; "never" for one that is only read

  constexpr bool array() const { return field.array(); }
  constexpr int count() const { return field.count(); }
  constexpr int lo() const { return range.lo; }
  /// The highest value of the element at `index` (an array's index, from `first`).
  constexpr int hi(int index) const { return range.hiEach.empty() ? range.hi : range.hiEach[index]; }
  constexpr bool isFlag() const { return range.lo == 0 && range.hi == 1 && range.hiEach.empty(); }
  /// The stored key of the element at `index`, or the key itself.
  std::string key(int index = 0) const { return array() ? std::string(name) + std::to_string(index) : std::string(name); }

  /// The index of the element `stored` names in this row, or nullopt when it names none of them.
  constexpr std::optional<int> indexOf(std::string_view stored) const {
    if (!array()) return stored == name ? std::optional<int>(0) : std::nullopt;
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
};

/// A row of the table and an element of it: what a stored key names.
struct SavedSlot {
  const SavedKey* row;
  int index;
  /// `value` brought into the row's range for this element.
  int inRange(int value) const;
};

}  // namespace wl
