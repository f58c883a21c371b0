#pragma once
// The game binary as a child process whose stderr is read line by line as it runs, and what the
// game says there of its commits (--log-saves): for tests that kill, stop or race running games.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace wl::test {

using Values = std::map<std::string, int>;
using Clock = std::chrono::steady_clock;

// A child running the game binary, its stderr read line by line.
class Child {
public:
  explicit Child(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv{const_cast<char*>(WULIN_BINARY)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, WULIN_BINARY, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out_ = fds[0];
  }
  ~Child() {
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return pid_ > 0; }
  /// Sends a signal (SIGSTOP holds it still, SIGCONT lets it go on).
  void signal(int number) const { kill(pid_, number); }
  /// The next whole line, waiting until `deadline`; nullopt at the deadline or when the child is gone.
  std::optional<std::string> line(Clock::time_point deadline) {
    for (;;) {
      if (auto end = buffer_.find('\n'); end != std::string::npos) {
        std::string l = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return l;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0 || closed_) return std::nullopt;
      pollfd p{out_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
      char chunk[4096];
      const ssize_t n = read(out_, chunk, sizeof chunk);
      if (n <= 0) closed_ = true;
      else buffer_.append(chunk, static_cast<std::size_t>(n));
    }
  }
  /// SIGKILL, then the lines it had written before (a cut last line is dropped).
  std::vector<std::string> killAndDrain() {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    status_ = status;
    std::vector<std::string> rest;
    while (auto l = line(Clock::now() + std::chrono::seconds(5))) rest.push_back(*l);
    return rest;
  }
  /// Every line until it ends by itself (or `limit` passes, when it is killed), then its exit status.
  int finish(std::chrono::seconds limit, std::vector<std::string>* lines = nullptr) {
    const auto deadline = Clock::now() + limit;
    while (auto l = line(deadline))
      if (lines) lines->push_back(*l);
    for (auto& l : killAndDrain())
      if (lines) lines->push_back(l);
    return endedByItself() && WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
  }
  /// True when it ended before the kill, by itself.
  bool endedByItself() const { return status_ && !(WIFSIGNALED(*status_) && WTERMSIG(*status_) == SIGKILL); }
  int status() const { return status_.value_or(-1); }

private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string buffer_;
  bool closed_ = false;
  std::optional<int> status_;
};

// "wulin: saving k=v k=v" then "wulin: saved": what the game says of its commits.
struct SaveLog {
  Values committed;                ///< every write reported committed so far, newest value per key
  std::optional<Values> inFlight;  ///< the commit begun but not yet reported done
  long commits = 0, writes = 0;

  /// Takes one line; true when it begins a commit.
  bool take(const std::string& line) {
    const std::string saving = "wulin: saving ", saved = "wulin: saved";
    if (line.rfind(saving, 0) == 0) {
      Values group;
      std::istringstream words(line.substr(saving.size()));
      for (std::string w; words >> w;) group[w.substr(0, w.find('='))] = std::stoi(w.substr(w.find('=') + 1));
      inFlight = group;
      return true;
    }
    if (line == saved && inFlight) {
      for (const auto& [k, v] : *inFlight) committed[k] = v;
      ++commits;
      writes += static_cast<long>(inFlight->size());
      inFlight.reset();
    }
    return false;
  }
};

}  // namespace wl::test
