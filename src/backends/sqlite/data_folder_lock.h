#pragma once
// One game at a time saves into a data folder. The running game holds an OS lock on the folder
// (flock), which the kernel lets go of when the process ends, however it ends: a killed game
// leaves nothing behind that could keep the next one out.
#include <chrono>
#include <filesystem>

namespace wl {

class DataFolderLock {
public:
  /// Locks `dir` (made first if it is missing), trying again for up to `patience` while another
  /// process holds it. A folder that cannot be made or opened is not locked and not in use: the
  /// store says in its own words why it cannot use it.
  static DataFolderLock take(const std::filesystem::path& dir, std::chrono::milliseconds patience);
  ~DataFolderLock();
  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&&) = delete;
  DataFolderLock(const DataFolderLock&) = delete;

  /// Another process holds the folder.
  bool inUse() const { return inUse_; }

private:
  DataFolderLock() = default;
  int fd_ = -1;
  bool inUse_ = false;
};

}  // namespace wl
