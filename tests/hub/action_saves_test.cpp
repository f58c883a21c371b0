// The values one player action saves are saved together: a crash in the middle of the action keeps
// all of them or none. A child process plays the action on the real store on disk and is killed
// right after one of the action's writes, before the action is over.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ads/ad_run.h"
#include "backends/sqlite/preference_file.h"
#include "support/temp_dir.h"

namespace wl::test {
namespace {

using Pairs = std::vector<std::pair<std::string, int>>;

// The store on disk, with a process that dies right after the `killAfter`-th write (never at 0).
class KillingStore : public PreferenceStore {
public:
  KillingStore(std::unique_ptr<PreferenceStore> inner, int killAfter) : inner_(std::move(inner)), killAfter_(killAfter) {}
  int writes() const { return writes_; }

  int getInt(const std::string& key, int fallback) const override { return inner_->getInt(key, fallback); }
  bool hasKey(const std::string& key) const override { return inner_->hasKey(key); }
  void setInt(const std::string& key, int value) override {
    inner_->setInt(key, value);
    if (++writes_ == killAfter_) raise(SIGKILL);
  }
  Pairs all() const override { return inner_->all(); }
  void beginTransaction() override { inner_->beginTransaction(); }
  void endTransaction() override { inner_->endTransaction(); }

private:
  std::unique_ptr<PreferenceStore> inner_;
  int killAfter_, writes_ = 0;
};

struct Action {
  std::string name;
  Pairs before;  ///< the whole store before the action
  const char* scene;
  const char* play;  ///< script lines, the "ads" command among them
  Pairs after;       ///< the whole store once the action is over
};
void PrintTo(const Action& a, std::ostream* os) { *os << a.name; }

const Action kActions[] = {
    {"LearningSkillZero", {{"role_max_hp", 1}, {"total_gold", 600}}, "Main", "click canvas/btn_open",
     {{"role_max_hp", 2}, {"role_skill_lv0", 1}, {"total_gold", 100}}},
    {"OpeningSkillThree", {{"total_gold", 300}}, "Main", "click canvas/skill_layer/btn_skill3\nclick canvas/btn_open",
     {{"role_skill_unlock3", 1}, {"total_gold", 100}}},
    {"LeavingAWonBattle", {{"first_game", 1}, {"total_gold", 5}}, "Game",
     "frames 1\nset Main.game_get_xiuwei 7\ncall Game:Game.dealEnd true\nads close\nclick canvas/ui_end/btn_ok",
     {{"first_game", 1}, {"game_gk_index", 1}, {"total_gold", 19}}},
    {"TheHitPointVideo", {{"role_max_hp", 1}}, "Main", "frames 70\nclick canvas/hp_layer/btn_add\nads reward\nframes 1",
     {{"hp_free_add", 1}, {"role_max_hp", 2}}},
};

class ActionSaves : public testing::TestWithParam<Action> {
protected:
  std::unique_ptr<PreferenceStore> open() {
    auto opened = openPreferenceStore(dir_.path() / "data");
    EXPECT_EQ(opened.problem, "");
    return std::move(opened.store);
  }
  /// Plays the action in a child killed after that many writes (0: never); the writes made when not killed.
  int playKilledAfter(int killAfter) {
    std::filesystem::remove_all(dir_.path() / "data");
    {
      auto store = open();
      for (const auto& [key, value] : GetParam().before) store->setInt(key, value);
    }
    const pid_t child = fork();
    if (child == 0) {
      auto killing = std::make_unique<KillingStore>(open(), killAfter);
      const KillingStore& store = *killing;
      try {
        AdRun run(std::move(killing), GetParam().scene);
        run.script(GetParam().play);
        _exit(store.writes());
      } catch (...) {
        _exit(100);
      }
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (killAfter > 0) {
      EXPECT_TRUE(WIFSIGNALED(status)) << "killed after write " << killAfter;
      return 0;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 100) << "the action played to its end";
    return WEXITSTATUS(status);
  }
  TempDir dir_;
};

TEST_P(ActionSaves, AKillAfterAnyOfItsWritesKeepsAllOrNone) {
  const int writes = playKilledAfter(0);
  EXPECT_EQ(open()->all(), GetParam().after);
  ASSERT_GE(writes, 2) << "an action of several writes";
  for (int k = 1; k <= writes; ++k) {
    playKilledAfter(k);
    EXPECT_EQ(open()->all(), GetParam().before) << "killed after write " << k << " of " << writes;
  }
}

INSTANTIATE_TEST_SUITE_P(Actions, ActionSaves, testing::ValuesIn(kActions),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace wl::test
