#pragma once
// The one way the window reads its media (pictures, fonts, sounds): whole files by path
// relative to the media folder, so a browser build can serve the same paths from its own
// file system.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/regular_file.h"

namespace wl {

class MediaFiles {
public:
  /// `root` may be empty: then every file is missing.
  explicit MediaFiles(std::filesystem::path root) : root_(std::move(root)) {}
  const std::filesystem::path& root() const { return root_; }
  /// The file's bytes, or nullopt with `problem` filled when it cannot be read.
  std::optional<std::string> read(const std::string& relative, FileProblem& problem) const;
  /// The end of a line that names the file: "is missing", "cannot be read (it is a folder)".
  static std::string said(const FileProblem& problem);

private:
  std::filesystem::path root_;
};

}  // namespace wl
