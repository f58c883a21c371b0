/*
 * Joins relative paths to the media root and reads them, reporting an empty root or path as an
 * absent file.
 */
#include "backends/sdl/media_files.h"

namespace wl {

std::optional<std::string> MediaFiles::read(const std::string& relative, FileProblem& problem) const {
  if (root_.empty() || relative.empty()) {
    problem = {true, ""};
    return std::nullopt;
  }
  return readFile(root_ / relative, problem);
}

std::string MediaFiles::said(const FileProblem& problem) {
  return problem.absent ? "is missing" : "cannot be read (" + problem.why + ")";
}

}  // namespace wl
