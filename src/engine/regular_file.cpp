/*
 * Reads whole files and opens files for writing, both behind one test of the file mode that puts a
 * refusal into words. Reading tests the descriptor it has already opened, while writing has to
 * test the path first, since its open empties the file.
 */
#include "engine/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace wl {

namespace {

// An empty result means a regular file; the other texts are worded to follow "it is ".
std::string kindOf(mode_t mode) {
  if (S_ISREG(mode)) return "";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string errorText(int error) { return std::generic_category().message(error); }

}  // namespace

std::string notAFile(const std::filesystem::path& path) {
  struct stat st {};
  // Any failure of stat gives "", not just a missing file, so the caller's own open has to report
  // it.
  if (stat(path.c_str(), &st) != 0) return "";
  return kindOf(st.st_mode);
}

std::optional<std::string> readFile(const std::filesystem::path& path, FileProblem& problem) {
  // Without O_NONBLOCK opening a FIFO waits for a writer; the kind is checked on what was opened.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    problem = {errno == ENOENT, errorText(errno)};
    return std::nullopt;
  }
  struct stat st {};
  std::optional<std::string> bytes;
  if (fstat(fd, &st) != 0) {
    problem = {false, errorText(errno)};
  } else if (const std::string kind = kindOf(st.st_mode); !kind.empty()) {
    problem = {false, "it is " + kind};
  } else {
    bytes.emplace();
    // The size is only a hint for the allocation: the loop reads until read() returns 0, so a file
    // that grows or shrinks meanwhile is still taken to its end.
    bytes->reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n > 0) bytes->append(buffer, static_cast<std::size_t>(n));
      else if (n == 0) break;
      else if (errno != EINTR) {
        // A read cut short by a signal is tried again; any other error drops the bytes gathered so
        // far, so a caller never gets part of a file.
        problem = {false, errorText(errno)};
        bytes.reset();
        break;
      }
    }
  }
  close(fd);
  return bytes;
}

bool openForWriting(std::ofstream& out, const std::filesystem::path& path, std::string& why) {
  // Checked by name, then opened: only a file swapped in between these two steps gets past.
  if (const std::string kind = notAFile(path); !kind.empty()) {
    why = "it is " + kind;
    return false;
  }
  // Testing a path where nothing stands yet leaves ENOENT in errno; without this reset a failed
  // open that set no errno would report that old reason.
  errno = 0;
  out.open(path, std::ios::binary | std::ios::trunc);
  if (!out) why = errno ? errorText(errno) : "it cannot be opened";
  return static_cast<bool>(out);
}

}  // namespace wl
