// Recordings no run could have written, played back through the real binary under a time
// limit: each ends at once with its exit status and one line naming the file and the line.
#include <gtest/gtest.h>

#include <sstream>

#include "support/run_wulin.h"
#include "support/temp_dir.h"

namespace wl::test {
namespace {

// A well-formed first line, so that a case built on it fails only at a later one. Its list of
// globals is empty, which is why a check carrying one global is refused as having other static
// fields.
const std::string kHeader =
    R"({"recording":1,"seed":1,"scene":"Game","ads":{"fill_rate":1,"load_seconds":0},"prefs":{},"globals":[]})";
// A well-formed check at frame 0, for cases whose fault lies in the line after it.
const std::string kCheck0 = R"({"frame":0,"check":{"counters":"0","ads":"0","globals":[],"objects":[]}})";

// The words are pasted in as raw JSON, not quoted or checked, so a case can pass an empty list or
// numbers. Frames too large for an int have to be written out by hand.
std::string input(int frame, const std::string& words) {
  return R"({"frame":)" + std::to_string(frame) + R"(,"input":)" + words + "}";
}

// One faulty recording and how the run must end. The exit status is 2 when the recording itself is
// refused, and 3 when it reads well but the replay cannot do what it says.
struct BadRecording {
  const char* what;
  std::string text;  // the file's lines
  int line;          // the line the error names
  const char* says;  // part of the message
  int exit = 2;
};

std::vector<BadRecording> badRecordings() {
  const std::string h = kHeader + "\n";
  // Some values sit at the edge of a type. 18446744073709551615 is the largest unsigned 64-bit
  // number, so adding anything to it wraps round to a small one. 1e99 fits a double but not a
  // float, whose limit is about 3.4e38. 0x1p+1 is 2 in hexadecimal floating point, the same
  // impossible fill rate as in the header case. Frame 121 comes after a check at 0, where one was
  // due by 60.
  return {
      {"an end far past its checks", h + R"({"end":18446744073709551615})", 2, "not that of the last check"},
      {"an input far past its checks", h + input(0, R"(["release"])") + "\n" + R"({"frame":18446744073709551615,"input":["release"]})",
       3, "a second or more past the start"},
      {"a check more than a second after the last", h + kCheck0 + "\n" +
           R"({"frame":121,"check":{"counters":"0","ads":"0","globals":[],"objects":[]}})", 3, "every 60 frames"},
      {"frames going back", h + input(30, R"(["release"])") + "\n" + input(10, R"(["release"])"), 3, "go forward"},
      {"a line after the end", h + kCheck0 + "\n" + R"({"end":0})" + "\n" + input(0, R"(["release"])"), 4,
       "after the end"},
      {"a line that is no object", h + "5", 2, "not a JSON object"},
      {"a line of no kind", h + R"({"frame":1})", 2, "neither an input, a check nor the end"},
      {"a digest that is no digest", h + R"({"frame":0,"check":{"counters":"xyz","ads":"0","globals":[],"objects":[]}})",
       2, "is not a digest"},
      {"a check of other static fields", h + R"({"frame":0,"check":{"counters":"0","ads":"0","globals":["0"],"objects":[]}})",
       2, "other static fields"},
      {"a fill rate no run has", R"({"recording":1,"seed":1,"scene":"Game","ads":{"fill_rate":2,"load_seconds":0},"prefs":{},"globals":[]})",
       1, "fill rate"},
      {"a scene that does not open", R"({"recording":1,"seed":1,"scene":"Nowhere","ads":{"fill_rate":1,"load_seconds":0},"prefs":{},"globals":[]})",
       1, "its scene cannot be opened"},
      {"an empty file", "", 1, "an empty recording"},
      {"an input of no words", h + input(0, "[]"), 2, "a list of words"},
      {"an input word that is not text", h + input(0, "[1,2]"), 2, "not a text"},
      {"a stick value that is not a number", h + input(0, R"(["stick","x","0"])"), 2, "'x' is not a number"},
      {"a stick value that is not finite", h + input(0, R"(["stick","nan","0"])"), 2, "is not a number"},
      {"a place beyond a float", h + input(0, R"(["place","5","canvas","0","1e99","0"])"), 2, "is not a number"},
      {"a press of no id", h + input(0, R"(["press","five","canvas/btn"])"), 2, "not an integer"},
      {"an input with a word too few", h + input(0, R"(["press","5"])"), 2, "has 1 word(s), not 2"},
      {"an input of no kind", h + input(0, R"(["jump","high"])"), 2, "unknown recorded input 'jump'"},
      {"an advertisement control there is not", h + input(0, R"(["ad","dance"])"), 2, "no advertisement control"},
      {"ad settings no run has", h + input(0, R"(["ad-settings","0x1p+1","0x0p+0"])"), 2, "ad settings"},
      {"a script command that is no command", h + input(0, R"(["script","fly","away"])"), 2, "unknown command 'fly'"},
      {"a script command no recording holds", h + input(0, R"(["script","frames","99999999"])"), 2,
       "a set, call or spawn"},
      {"a script command with too many words", h + input(0, R"(["script","set","Main.role_hp","1","2"])"), 2,
       "takes 2 argument(s)"},
      // It ran when it was recorded, so failing now is a replay that went another way.
      {"a recorded change the replay cannot make",
       h + input(0, R"(["script","set","nowhere:Joystick.radius","3"])") + "\n" + input(1, R"(["release"])"), 2,
       "no object at 'nowhere'", 3},
  };
}

TEST(BadRecordings, EachEndsAtOnceWithOneLineNamingTheFileAndTheLine) {
  TempDir dir;
  for (const BadRecording& bad : badRecordings()) {
    SCOPED_TRACE(bad.what);
    // The empty case gets no line break, so its file really has no bytes; with one it would hold a
    // blank line, which is a different fault.
    const auto file = dir.write("bad.rec", bad.text + (bad.text.empty() ? "" : "\n"));
    // A replay that hangs, or tries to play up to a huge frame number, is killed after 20 seconds
    // and then fails on its exit status.
    const Outcome run = runWulin({"--headless", "--replay", file.string()}, dir.path(), "timeout -s KILL 20 ");
    EXPECT_EQ(run.exit, bad.exit) << run.err;
    // The prefix expected in the error, such as bad.rec:3: for a fault in the third line, with the
    // full path in front.
    const std::string where = file.string() + ":" + std::to_string(bad.line) + ": ";
    std::istringstream lines(run.err);
    // Other output is allowed, but exactly one line may carry the prefix, and the expected words
    // must be in that same line. Zero means the error named another place or none; two means it
    // was reported twice.
    int naming = 0;
    for (std::string line; std::getline(lines, line);)
      if (line.find(where) != std::string::npos) {
        ++naming;
        EXPECT_NE(line.find(bad.says), std::string::npos) << line;
      }
    EXPECT_EQ(naming, 1) << run.err;
  }
}

}  // namespace
}  // namespace wl::test
