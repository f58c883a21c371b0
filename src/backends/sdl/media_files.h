#pragma once
// The one way the window reads its media (pictures, fonts, sounds): whole files by path
// relative to the media folder, so a browser build can serve the same paths from its own
// file system.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wl {

class MediaFiles {
public:
  /// `root` may be empty: then every file is missing.
  explicit MediaFiles(std::filesystem::path root) : root_(std::move(root)) {}
  const std::filesystem::path& root() const { return root_; }
  /// The file's bytes, or nullopt when it cannot be read.
  std::optional<std::vector<unsigned char>> read(const std::string& relative) const;

private:
  std::filesystem::path root_;
};

}  // namespace wl
