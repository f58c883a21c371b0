// Bad files in front of the real binary, each run under a time limit: a FIFO where the game
// expects a file (which once blocked it for ever), a scene that fails to load in the middle of
// the game (which once repeated its line every frame and ended with status 0), a value of 10 MB
// quoted in a message, a failure met again and again. Each gives its exit status and its one
// line, and the log stays small.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "support/assets_copy.h"
#include "support/run_wulin.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace wl::test {
namespace {

// Where a case puts its bad file, and the command line it runs.
struct Place {
  const TempDir& tmp;
  fs::path assets, data;
  std::vector<std::string> args;  ///< filled in by the case; --assets and --data-dir are added
  fs::path fifo(const fs::path& where) const {
    fs::create_directories(where.parent_path());
    fs::remove(where);
    mkfifo(where.c_str(), 0600);
    return where;
  }
  void write(const fs::path& where, const std::string& text) const { std::ofstream(where, std::ios::binary) << text; }
};

struct BadFile {
  const char* name;
  std::function<void(Place&)> make;
  int exit;
  const char* said;  ///< part of the one line that says what is wrong
  const char* also = nullptr;  ///< part of one more line, where there is one
};
void PrintTo(const BadFile& b, std::ostream* os) { *os << b.name; }

const std::string kHugeKey = std::string(10 << 20, 'k');

// A scene whose first object holds an unknown key of 10 MB.
void spoilScene(const Place& p, const std::string& scene) {
  const fs::path file = p.assets / "scenes" / (scene + ".json");
  std::ifstream in(file);
  std::string text{std::istreambuf_iterator<char>(in), {}};
  const auto at = text.find("\"name\"");
  p.write(file, text.insert(at, "\"" + kHugeKey + "\": 1, "));
}

const BadFile kBadFiles[] = {
    {"ProjectSettingsAreAFifo", [](Place& p) { p.fifo(p.assets / "project.json"), p.args = {"--frames", "1"}; }, 1,
     "project.json: cannot be read (it is a FIFO)"},
    {"ASceneIsAFifo", [](Place& p) { p.fifo(p.assets / "scenes/Game.json"), p.args = {"--scene", "Game"}; }, 1,
     "scenes/Game.json: cannot be read (it is a FIFO)"},
    {"TheStoreIsAFifo", [](Place& p) { p.fifo(p.data / "prefs.db"), p.args = {"--scene", "Game", "--frames", "60"}; },
     0, "cannot use the preferences file", "ran 60 frames"},
    {"TheStoresJournalIsAFifo",
     [](Place& p) { p.fifo(p.data / "prefs.db-wal"), p.args = {"--scene", "Game", "--frames", "60"}; }, 0,
     "prefs.db-wal (it is a FIFO); playing on defaults", "ran 60 frames"},
    {"PrefsListOnAFifoStore", [](Place& p) { p.fifo(p.data / "prefs.db"), p.args = {"prefs", "list"}; }, 1,
     "cannot use the preferences file"},
    {"TheScriptIsAFifo",
     [](Place& p) { p.args = {"--scene", "Game", "--script", p.fifo(p.tmp.path() / "run.script").string()}; }, 2,
     "run.script (it is a FIFO)"},
    {"TheRecordingIsAFifo", [](Place& p) { p.args = {"--replay", p.fifo(p.tmp.path() / "bug.rec").string()}; }, 2,
     "cannot read recording"},
    {"TheRecordingToWriteIsAFifo",
     [](Place& p) { p.args = {"--scene", "Game", "--record", p.fifo(p.tmp.path() / "bug.rec").string()}; }, 2,
     "cannot write recording"},
    {"TheHubFailsToLoadAfterTheTitle",
     [](Place& p) { spoilScene(p, "Main"), p.args = {"--autoplay", "--battles", "1"}; }, 1,
     "scenes/Main.json: object 'Main': unknown key 'kkkkkkkkkk"},
    {"TheBattleFailsToLoadFromTheHub",
     [](Place& p) { spoilScene(p, "Game"), p.args = {"--scene", "Main", "--autoplay", "--battles", "1"}; }, 1,
     "scenes/Game.json: object"},
    {"AFailureMetAgainAndAgain",
     [](Place& p) { p.write(p.assets / "Pre/hit_efx.json", "{}"), p.args = {"--scene", "Game", "--autoplay"}; }, 0,
     "Pre/hit_efx.json: an object under '' has no name", "more times: 'missing: template 'Pre/hit_efx'"},
};

class BadFiles : public testing::TestWithParam<BadFile> {};

TEST_P(BadFiles, GiveTheirExitStatusAndOneLine) {
  const BadFile& bad = GetParam();
  TempDir tmp;
  AssetsCopy assets({});
  Place place{tmp, assets.path(), tmp.path() / "data", {}};
  fs::create_directories(place.data);
  bad.make(place);
  std::vector<std::string> args = place.args;
  if (args[0] != "prefs") args.insert(args.begin(), {"--headless", "--assets", assets.path().string()});
  args.insert(args.end(), {"--data-dir", place.data.string()});
  ExpectErrorLine repeated("Pre/hit_efx");
  // The limits stop a run that hangs, or one whose log grows without end (some 10 MB at most).
  const Outcome r = runWulin(args, tmp.path(), "ulimit -f 20000; timeout 60 ");

  EXPECT_EQ(r.exit, bad.exit) << r.err.substr(0, 2000);
  std::vector<std::string> saying, also;
  std::istringstream lines(r.err);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(bad.said) != std::string::npos) saying.push_back(line);
    if (bad.also && line.find(bad.also) != std::string::npos) also.push_back(line);
  }
  EXPECT_EQ(saying.size(), 1u) << r.err.substr(0, 2000);
  if (bad.also) {
    EXPECT_EQ(also.size(), 1u) << r.err.substr(0, 2000);
  }
  EXPECT_LT(r.err.size(), 4000u) << "the log grows with the bad input: " << r.err.substr(0, 2000);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadFiles, testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wl::test
