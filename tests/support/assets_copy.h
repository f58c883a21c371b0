#pragma once
// A copy of the game's assets in a fresh folder, with some files left out: how a test
// meets a missing template or scene part.
#include <filesystem>
#include <initializer_list>
#include <string>

#include "support/temp_dir.h"

namespace wl::test {

class AssetsCopy {
public:
  /// `left_out` holds paths relative to the assets folder, such as "Pre/up_txt.json".
  explicit AssetsCopy(std::initializer_list<const char*> left_out) {
    std::filesystem::copy(WULIN_ASSETS, path(), std::filesystem::copy_options::recursive);
    for (const char* file : left_out) std::filesystem::remove(path() / file);
  }
  std::filesystem::path path() const { return dir_.path() / "assets"; }

private:
  TempDir dir_;
};

}  // namespace wl::test
