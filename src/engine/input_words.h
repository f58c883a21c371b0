#pragma once
// The words of input as the game hears it (see app/recording.h): the first word names the
// kind, and numbers are written so that reading them gives the same bits.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace wl::input {

inline constexpr const char* kStick = "stick";          // X Y
inline constexpr const char* kRelease = "release";
inline constexpr const char* kPress = "press";          // ID PATH
inline constexpr const char* kPlace = "place";          // ID PATH X Y Z
inline constexpr const char* kAd = "ad";                // CONTROL
inline constexpr const char* kAdSettings = "ad-settings";  // FILL DELAY
inline constexpr const char* kScript = "script";        // WORD...

inline std::string exact(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%a", static_cast<double>(v));
  return text;
}

/// Throws std::invalid_argument for a word that is not a finite number.
inline float exactFloat(const std::string& word) {
  char* end = nullptr;
  const double v = std::strtod(word.c_str(), &end);
  const float f = static_cast<float>(v);
  if (word.empty() || *end || !std::isfinite(f)) throw std::invalid_argument("'" + word + "' is not a number");
  return f;
}

}  // namespace wl::input
