/*
 * Keeps integer preferences in a map in memory: a missing key reads as the caller's fallback
 * without being stored, and all() returns a copy sorted by key.
 */
#include "engine/memory_preference_store.h"

namespace wl {

int MemoryPreferenceStore::getInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

bool MemoryPreferenceStore::hasKey(const std::string& key) const { return values_.contains(key); }

void MemoryPreferenceStore::setInt(const std::string& key, int value) { values_[key] = value; }

std::vector<std::pair<std::string, int>> MemoryPreferenceStore::all() const { return {values_.begin(), values_.end()}; }

}  // namespace wl
