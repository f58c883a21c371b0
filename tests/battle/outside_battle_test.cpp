// Battle objects cloned where there is no battle (a script's spawn in the title or the hub): each
// operation that needs the battle stops with a line about it, and the scene runs on.
#include <gtest/gtest.h>

#include "support/battle.h"
#include "support/error_lines.h"

namespace wl::test {
namespace {

TEST(OutsideABattle, BattleObjectsStopTheirOperationWithOneLineAndTheSceneRunsOn) {
  for (const char* scene : {"Title", "Main"}) {
    for (const char* templ : {"Pre/boss0", "Pre/boss2", "Pre/enemy2", "Pre/enemy11"}) {
      SCOPED_TRACE(std::string(scene) + " " + templ);
      GameRun run({}, scene);
      ExpectErrorLine missing("missing: no battle in this scene");
      run.run(std::string("spawn ") + templ + " 0 0\nframes 120");
      EXPECT_GT(missing.seen(), 0);
      EXPECT_EQ(run.engine().sceneName(), scene);
    }
  }
}

}  // namespace
}  // namespace wl::test
