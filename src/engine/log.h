#pragma once
// Where the log lines of platform/engine.h go: standard error unless a sink takes them
// (tests take them to check that no error went by unnoticed).
#include <functional>
#include <string>

namespace wl {

enum class LogLevel { Debug, Error };
/// Receives every line, without its trailing newline; an error line without its "error: " mark.
using LogSink = std::function<void(LogLevel, const std::string& line)>;

/// Replaces the sink for the whole process; an empty one restores standard error. Returns the old one.
LogSink setLogSink(LogSink sink);

}  // namespace wl
