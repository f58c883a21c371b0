#include "backends/sdl/media_files.h"

#include <fstream>
#include <iterator>

namespace wl {

std::optional<std::vector<unsigned char>> MediaFiles::read(const std::string& relative) const {
  if (root_.empty() || relative.empty()) return std::nullopt;
  std::ifstream in(root_ / relative, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace wl
