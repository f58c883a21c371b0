/*
 * Writes a key unchanged or in quotes, deciding first over all its bytes and then escaping one by
 * one.
 */
#include "app/listed_key.h"

namespace wl {

std::string listedKey(const std::string& key) {
  // Taken as unsigned, bytes of UTF-8 text from 0x80 up do not look like control characters and
  // pass through.
  auto awkward = [](unsigned char c) { return c == '=' || c == ' ' || c == '\\' || c < 0x20 || c == 0x7f; };
  bool plain = !key.empty() && key[0] != '"';
  for (unsigned char c : key) plain = plain && !awkward(c);
  if (plain) return key;
  std::string out = "\"";
  for (unsigned char c : key) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          // Two hex digits, high half first: byte 0x1b becomes \x1b.
          static const char* hex = "0123456789abcdef";
          out += {'\\', 'x', hex[c >> 4], hex[c & 15]};
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

}  // namespace wl
