#pragma once
// Values from the words of a script or a command line, and words quoted for messages.
// Failures throw std::invalid_argument with a message that quotes the word.
#include <string>

namespace wl::codec {

/// `text` in single quotes for a message, cut when long so one token cannot flood the log.
std::string quote(const std::string& text);
int parseInt(const std::string& text);
float parseFloat(const std::string& text);
/// "true" or "1", "false" or "0".
bool parseBool(const std::string& text);

}  // namespace wl::codec
