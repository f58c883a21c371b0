#pragma once
// A folder that looks like another one: its folders made anew and every file a link to the
// original, so a test or a fuzz target can put one file of its own in place of the real one
// (remove the link first: writing through it would change the original).
#include <filesystem>

namespace wl::test {

inline void linkEveryFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    const auto here = to / fs::relative(entry.path(), from);
    if (entry.is_directory()) fs::create_directories(here);
    else fs::create_symlink(entry.path(), here);
  }
}

}  // namespace wl::test
