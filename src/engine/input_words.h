#pragma once
// Numbers in the words of recorded input, written so that reading them gives the same bits.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace wl::input {

inline std::string exact(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%a", static_cast<double>(v));
  return text;
}

/// Throws std::invalid_argument for a word that is not a number.
inline float exactFloat(const std::string& word) {
  char* end = nullptr;
  const double v = std::strtod(word.c_str(), &end);
  if (word.empty() || *end) throw std::invalid_argument("'" + word + "' is not a number");
  return static_cast<float>(v);
}

}  // namespace wl::input
