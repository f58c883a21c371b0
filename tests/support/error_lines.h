#pragma once
// Every test fails on an error line of the game or the engine that it did not expect. A
// test that provokes one says so first: `ExpectErrorLine expected("missing: template 'Pre/up_txt'")`.
#include <string>

namespace wl::test {

/// While it lives, error lines holding `part` are expected (each may appear any number of times).
class ExpectErrorLine {
public:
  explicit ExpectErrorLine(std::string part);
  ~ExpectErrorLine();
  ExpectErrorLine(const ExpectErrorLine&) = delete;
  ExpectErrorLine& operator=(const ExpectErrorLine&) = delete;
  /// How many error lines it matched so far.
  int seen() const { return seen_; }

private:
  friend bool expected(const std::string& line);
  std::string part_;
  int seen_ = 0;
};

/// An error line from elsewhere (a run of the binary): checked like the engine's own.
void noteErrorLine(const std::string& line);

}  // namespace wl::test
