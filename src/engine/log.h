#pragma once
// Where the log lines of platform/engine.h go: standard error unless a sink takes them
// (tests take them to check that no error went by unnoticed).
//
// Standard error takes each distinct error line once: a failure met every frame would
// otherwise fill the log. Repeats are counted, and logRepeatCounts() writes the counts.
#include <functional>
#include <string>

namespace wl {

enum class LogLevel { Debug, Error };
/// Receives every line, without its trailing newline; an error line without its "error: " mark.
using LogSink = std::function<void(LogLevel, const std::string& line)>;

/// Replaces the sink for the whole process; an empty one restores standard error. Returns the old one.
LogSink setLogSink(LogSink sink);

/// On standard error, one line for each error line that came again since it was written:
/// "error: 41 more times: 'missing: template ...'" (the line cut short). Call when a run ends.
void logRepeatCounts();

}  // namespace wl
