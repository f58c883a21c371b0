#pragma once
// A small built-in pixel font (5 x 7 cells) for when no font file loads: digits, Latin
// letters (lower case drawn as upper case) and common signs; anything else shows a box.
#include <cstdint>
#include <string>

namespace wl::bitmap_font {

constexpr int kCellWidth = 5, kCellHeight = 7;

/// The rows of one character's cell, bit 4 the leftmost pixel.
const std::uint8_t* glyph(char32_t c);

/// Decodes UTF-8 into code points (a broken byte becomes U+FFFD).
std::u32string decode(const std::string& utf8);

}  // namespace wl::bitmap_font
