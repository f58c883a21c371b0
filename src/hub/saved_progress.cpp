#include "hub/saved_progress.h"

#include <algorithm>
#include <stdexcept>

#include "platform/prefs.h"

namespace wl {

namespace {

int& element(const SavedKey& row, int index) {
  if (index < row.first || index >= row.first + row.count())
    throw std::out_of_range("saved key " + std::string(row.name) + " has no element " + std::to_string(index));
  return row.field[index - row.first];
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
      if (!a.array() && b.indexOf(a.name)) return false;
      if (a.array() && b.array() && b.name.starts_with(a.name)) return false;
    }
  }
  return true;
}

}  // namespace

// Checked once, here, rather than in every file that includes the table.
static_assert(rowsAreSound(), "a key named by two rows, a default out of its range, or a row without its writer");

int SavedSlot::inRange(int value) const { return std::clamp(value, row->lo(), row->hi(index)); }

void saveProgress(SavedName key) { prefs().setInt(key.row().key(), key.row().field[0]); }

void saveProgress(SavedArrayName key, int index) {
  const int value = element(key.row(), index);
  prefs().setInt(key.row().key(index), value);
}

std::string savedKey(SavedArrayName key, int index) {
  element(key.row(), index);
  return key.row().key(index);
}

// A stored value outside what the game's own controls can produce (an edited or damaged file) is
// brought to the nearest meaningful one; every value a real game saves loads as it is.
void loadSavedProgress(LoadedIn when) {
  const PreferenceStore& store = prefs();
  for (const SavedKey& row : kSavedProgress) {
    if (row.loadedIn != when) continue;
    for (int i = row.first; i < row.first + row.count(); ++i)
      element(row, i) = SavedSlot{&row, i}.inRange(store.getInt(row.key(i), row.fallback));
  }
}

}  // namespace wl
