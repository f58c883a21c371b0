#pragma once
// How a preference key is written where keys and values share a line (`prefs list`, the save log).
#include <string>

namespace wl {

/// The key as it is when no reader could mistake where it ends; else in double quotes, with
/// `"`, `\` and control characters escaped. Quoted are keys that are empty, start with `"`, or
/// hold `=`, a space, `\` or a control character.
std::string listedKey(const std::string& key);

}  // namespace wl
