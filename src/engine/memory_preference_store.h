#pragma once
// Preferences kept only for the life of the process: the stand-in when no file can be used, and for tests.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/prefs.h"

namespace wl {

class MemoryPreferenceStore : public PreferenceStore {
public:
  int getInt(const std::string& key, int fallback) const override;
  bool hasKey(const std::string& key) const override;
  void setInt(const std::string& key, int value) override;
  std::vector<std::pair<std::string, int>> all() const override;
  /// Nothing outlives the process, so every group of writes is all or nothing already.
  void beginTransaction() override {}
  void endTransaction() override {}

private:
  std::map<std::string, int> values_;
};

}  // namespace wl
