#pragma once
// What the fuzz targets share: a scratch folder (in memory where the system has one), a copy of
// the game's assets made of links in which a target puts the one file it fuzzes, and quiet logs.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/log.h"
#include "support/linked_copy.h"
#include "support/temp_dir.h"

namespace wl::fuzz {

/// A scratch folder in memory where the system has one.
class ScratchFolder : public test::TempDir {
public:
  ScratchFolder()
      : TempDir(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path()) {}

  /// Writes `relative` (creating its folders) with the bytes, replacing what was there: a link
  /// into the real assets is removed first, never written through.
  void put(const std::string& relative, const std::uint8_t* data, std::size_t size) const {
    const auto file = path() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
};

/// The real assets as links, so that any file put in beside them is read with everything it names.
class ScratchAssets : public ScratchFolder {
public:
  ScratchAssets() { test::linkEveryFile(WULIN_ASSETS, path()); }
};

/// The game's log and its own messages on stderr would only slow the fuzzer down.
inline void quiet() {
  static const bool done = [] {
    setLogSink([](LogLevel, const std::string&) {});
    std::cerr.rdbuf(nullptr);
    return true;
  }();
  (void)done;
}

}  // namespace wl::fuzz
