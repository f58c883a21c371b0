#pragma once
// The preference store: the player's saved progress as integers under string keys.
#include <string>
#include <utility>
#include <vector>

namespace wl {

/// A persistent integer key-value store. Writes are durable when they return.
class PreferenceStore {
public:
  virtual ~PreferenceStore() = default;
  /// The value under `key`, or `fallback` when the key was never written.
  virtual int getInt(const std::string& key, int fallback) const = 0;
  virtual bool hasKey(const std::string& key) const = 0;
  /// Stores `value` under `key`, committed before the call returns.
  virtual void setInt(const std::string& key, int value) = 0;
  /// Every stored pair, ordered by key.
  virtual std::vector<std::pair<std::string, int>> all() const = 0;
};

/// The store of the running game (the engine owns it).
PreferenceStore& prefs();

}  // namespace wl
