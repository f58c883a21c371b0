#include "backends/sqlite/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace wl {

DataFolderLock DataFolderLock::take(const std::filesystem::path& dir, std::chrono::milliseconds patience) {
  DataFolderLock lock;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // The folder itself is locked, not a file in it: a read-only folder is locked all the same.
  lock.fd_ = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock.fd_ < 0) return lock;
  const auto giveUp = std::chrono::steady_clock::now() + patience;
  int error;
  for (;;) {
    if (flock(lock.fd_, LOCK_EX | LOCK_NB) == 0) return lock;
    error = errno;
    if (error == EINTR) continue;
    if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= giveUp) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  lock.inUse_ = error == EWOULDBLOCK;
  close(lock.fd_);
  lock.fd_ = -1;
  return lock;
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_), inUse_(other.inUse_) { other.fd_ = -1; }

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace wl
