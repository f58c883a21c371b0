#pragma once
// The preference store: the player's saved progress as integers under string keys.
#include <string>
#include <utility>
#include <vector>

namespace wl {

/// A persistent integer key-value store. Writes are durable when they return, unless they are
/// made inside a transaction, which makes them durable together when it ends.
class PreferenceStore {
public:
  virtual ~PreferenceStore() = default;
  /// The value under `key`, or `fallback` when the key was never written.
  virtual int getInt(const std::string& key, int fallback) const = 0;
  virtual bool hasKey(const std::string& key) const = 0;
  /// Stores `value` under `key`, committed before the call returns (outside a transaction).
  virtual void setInt(const std::string& key, int value) = 0;
  /// Every stored pair, ordered by key.
  virtual std::vector<std::pair<std::string, int>> all() const = 0;
  /// Opens a transaction: the writes until the matching end are committed as one, so after a
  /// crash either all of them are there or none. Transactions nest; the outermost commits.
  virtual void beginTransaction() = 0;
  virtual void endTransaction() = 0;
};

/// The store of the running game (the engine owns it).
PreferenceStore& prefs();

/// The writes made while it lives form one transaction: the writes of one player action, so
/// that no crash keeps a payment without what it bought. It ends (and commits) also when an
/// exception leaves its scope, since the fields in memory have changed by then.
class PreferenceTransaction {
public:
  explicit PreferenceTransaction(PreferenceStore& store = prefs()) : store_(store) { store_.beginTransaction(); }
  ~PreferenceTransaction() { store_.endTransaction(); }
  PreferenceTransaction(const PreferenceTransaction&) = delete;
  PreferenceTransaction& operator=(const PreferenceTransaction&) = delete;

private:
  PreferenceStore& store_;
};

}  // namespace wl
