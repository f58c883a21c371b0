/*
 * Reads colour text two hex digits at a time into bytes and gives up at the first character that
 * is no digit.
 */
#include "engine/color.h"

namespace wl {

std::optional<Rgba> parseColor(const std::string& text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  std::uint8_t channel[4] = {255, 255, 255, 255};
  for (std::size_t i = 1; i < text.size(); i += 2) {
    int value = 0;
    for (std::size_t k = i; k < i + 2; ++k) {
      const char c = text[k];
      const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
    }
    // i runs 1, 3, 5, 7, so i / 2 picks channels 0 to 3; seven characters stop before 7 and alpha
    // keeps 255.
    channel[i / 2] = static_cast<std::uint8_t>(value);
  }
  return Rgba{channel[0], channel[1], channel[2], channel[3]};
}

}  // namespace wl
