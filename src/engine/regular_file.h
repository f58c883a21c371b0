#pragma once
// The one way the game opens a file: only a regular file is read or written, never a folder, a
// FIFO or a device, where opening or reading could fail oddly or wait for ever.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace wl {

/// What stands at `path` instead of a regular file, for a message: "a folder", "a FIFO", "a
/// device", "a socket"; "" when it is a regular file (through links) or nothing is there.
std::string notAFile(const std::filesystem::path& path);

/// Why a file could not be read.
struct FileProblem {
  bool absent = false;  ///< nothing is there
  std::string why;      ///< for a message: "it is a FIFO", "Permission denied", ...
};

/// The whole contents of the regular file at `path`; nullopt, with `problem` filled, otherwise.
/// Never waits: a FIFO or a device is refused before anything is read from it.
std::optional<std::string> readFile(const std::filesystem::path& path, FileProblem& problem);

/// Opens `out` on `path` (created, or emptied), unless something else than a regular file stands
/// there; false with `why` ("it is a FIFO", "Permission denied") when it cannot be written.
bool openForWriting(std::ofstream& out, const std::filesystem::path& path, std::string& why);

}  // namespace wl
