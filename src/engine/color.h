#pragma once
// Colours as the data files write them: "#rrggbb" or "#rrggbbaa".
#include <cstdint>
#include <optional>
#include <string>

namespace wl {

struct Rgba {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

/// nullopt for anything but "#rrggbb" or "#rrggbbaa".
std::optional<Rgba> parseColor(const std::string& text);

/// Each channel multiplied, as a tint multiplies a picture.
inline Rgba operator*(Rgba x, Rgba y) {
  auto m = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
  return {m(x.r, y.r), m(x.g, y.g), m(x.b, y.b), m(x.a, y.a)};
}

}  // namespace wl
