#include "support/error_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <vector>

#include "engine/log.h"

namespace wl::test {
namespace {

std::vector<ExpectErrorLine*>& expectations() {
  static std::vector<ExpectErrorLine*> all;
  return all;
}
std::vector<std::string>& unexpected() {
  static std::vector<std::string> lines;
  return lines;
}

}  // namespace

bool expected(const std::string& line) {
  for (ExpectErrorLine* e : expectations())
    if (line.find(e->part_) != std::string::npos) {
      ++e->seen_;
      return true;
    }
  return false;
}

void noteErrorLine(const std::string& line) {
  if (!expected(line)) unexpected().push_back(line);
}

namespace {

// Takes the log for each test and fails the test for an error line nobody expected.
class ErrorLineCheck : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    unexpected().clear();
    setLogSink([](LogLevel level, const std::string& line) {
      std::cerr << (level == LogLevel::Error ? "error: " : "") << line << '\n';
      if (level == LogLevel::Error) noteErrorLine(line);
    });
  }
  void OnTestEnd(const testing::TestInfo&) override {
    setLogSink({});
    for (const std::string& line : unexpected()) ADD_FAILURE() << "unexpected error line: " << line;
    unexpected().clear();
  }
};

// Before the result printer, so that a failure added at a test's end is printed with it.
const bool installed = [] {
  auto& listeners = testing::UnitTest::GetInstance()->listeners();
  testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer());
  listeners.Append(new ErrorLineCheck);
  if (printer) listeners.Append(printer);
  return true;
}();

}  // namespace

ExpectErrorLine::ExpectErrorLine(std::string part) : part_(std::move(part)) { expectations().push_back(this); }

ExpectErrorLine::~ExpectErrorLine() { std::erase(expectations(), this); }

}  // namespace wl::test
