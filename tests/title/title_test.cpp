// The title scene: the start control's pulse, the twelve story pages on the first start,
// the skip control, the saved story flag, and the straight way to the hub afterwards.
#include <gtest/gtest.h>

#include <set>

#include "engine/controls.h"
#include "engine/draw_list.h"
#include "platform/ui.h"
#include "support/battle.h"
#include "title/logo.h"

namespace wl::test {
namespace {

// Counts hidden parents too: an object that is active itself but sits under an inactive panel is
// not shown.
bool shown(GameRun& run, const std::string& path) { return run.object(path).activeInHierarchy(); }

// The first peak comes at step 10, because the control starts part of the way up its range; from
// then on one shrink and one growth together take 41 steps, so 200 steps hold peaks at 10, 51, 92,
// 133 and 174.
TEST(Title, TheStartControlPulsesBetweenItsBoundsEveryFortyOneSteps) {
  GameRun run({}, "Title");
  const Logo& logo = run.get<Logo>("Logo");
  std::vector<int> turns;  // the steps at which the control turns to shrinking
  float min = 1, max = 1;
  for (int step = 1; step <= 200; ++step) {
    // Read before the step, so that only the change from 0 to 1 counts as a turn, not each step
    // spent shrinking.
    const int before = logo.scale_state;
    run.steps(1);
    if (before == 0 && logo.scale_state == 1) turns.push_back(step);
    const Vec3 scale = run.object("canvas/btn_menu").localScale();
    EXPECT_EQ(scale, (Vec3{logo.menu_scale, logo.menu_scale, 1}));
    min = std::min(min, scale.x);
    max = std::max(max, scale.x);
  }
  // Must stop the test here, since turns[0] is read next.
  ASSERT_GE(turns.size(), 3u);
  EXPECT_EQ(turns[0], 10);
  for (std::size_t i = 1; i < turns.size(); ++i) EXPECT_EQ(turns[i] - turns[i - 1], 41);
  EXPECT_NEAR(min, 0.945f, 1e-4);
  EXPECT_NEAR(max, 1.045f, 1e-4);
}

TEST(Title, TheFirstStartTellsTwelvePagesThenSavesTheFlagAndOpensTheHub) {
  // Backgrounds change at pages 2 and 11, counted from 0. Only page 0 shows two heads; heads not
  // listed must be hidden.
  const struct {
    const char* background;
    std::set<std::string> heads;
  } pages[] = {
      {"ui_cg0", {"img_head0", "img_head1"}}, {"ui_cg0", {"img_head0"}}, {"ui_cg1", {"img_head0"}},
      {"ui_cg1", {"img_head0"}},              {"ui_cg1", {"img_head2"}}, {"ui_cg1", {"img_head0"}},
      {"ui_cg1", {"img_head2"}},              {"ui_cg1", {"img_head0"}}, {"ui_cg1", {"img_head2"}},
      {"ui_cg1", {"img_head0"}},              {"ui_cg1", {"img_head2"}}, {"ui_cg2", {"img_head0"}},
  };
  // This static outlives a run. Left at 1 while the prefs are empty, it must not suppress the
  // story: the prefs decide.
  Logo::cg_state = 1;
  GameRun run({}, "Title");
  run.frames(1);
  EXPECT_FALSE(shown(run, "canvas/ui_cg"));
  run.run("click canvas/btn_menu");
  for (int p = 0; p < 12; ++p) {
    SCOPED_TRACE(p);
    ASSERT_TRUE(shown(run, "canvas/ui_cg"));
    EXPECT_EQ(run.get<Image>("canvas/ui_cg/img_bg").sprite.name, pages[p].background);
    for (const char* head : {"img_head0", "img_head1", "img_head2"})
      EXPECT_EQ(shown(run, std::string("canvas/ui_cg/") + head), pages[p].heads.count(head) == 1) << head;
    EXPECT_EQ(run.get<Text>("canvas/ui_cg/txt").text, Logo::CG_INFO[p]);
    EXPECT_FALSE(run.prefs().hasKey("cg_state")) << "saved only once the last page is read";
    // The twelfth click ends the story, and the frame after it lets the scene change happen before
    // the name is read.
    run.run("click canvas/ui_cg\nframes 1");
  }
  EXPECT_EQ(run.engine().sceneName(), "Main");
  EXPECT_EQ(run.prefs().getInt("cg_state", 0), 1);
  // The loop compares the text with this same table, so the first and last pages are also pinned
  // literally, including the trailing tab.
  EXPECT_EQ(Logo::CG_INFO[0], "终于从家里逃出来，不用怕父王再逼我练武了！\t");
  EXPECT_EQ(Logo::CG_INFO[11], "就是这里！妹妹，等我来救你！");
}

TEST(Title, SkippingEndsTheStoryAsItsLastPageDoesFromAnyPage) {
  for (int page : {0, 6, 11}) {
    SCOPED_TRACE(page);
    // The pass before left this at 1, as its last check demands.
    Logo::cg_state = 0;
    GameRun run({}, "Title");
    run.run("frames 1\nclick canvas/btn_menu");
    for (int p = 0; p < page; ++p) run.run("click canvas/ui_cg");
    ASSERT_EQ(run.get<Logo>("Logo").cg_index, page);
    ASSERT_TRUE(shown(run, "canvas/ui_cg/btn_skip"));
    run.run("click canvas/ui_cg/btn_skip\nframes 1");
    EXPECT_EQ(run.engine().sceneName(), "Main");
    EXPECT_EQ(run.prefs().getInt("cg_state", 0), 1);
    EXPECT_EQ(Logo::cg_state, 1);
  }
}

TEST(Title, OnTheStoryPanelATapOnSkipSkipsWhileOtherTapsAndConfirmTurnThePage) {
  GameRun run({}, "Title");
  run.run("frames 1\nclick canvas/btn_menu\nframes 1");
  Controls controls(run.engine());
  // Built anew for each input, because every page turn changes what is drawn and can be hit.
  auto frame = [&] { return buildDrawList(run.engine(), controls.look()); };
  auto centre = [&](const char* path) { return canvasTransform(run.object(path), frame()).apply({0, 0}); };
  const Logo& logo = run.get<Logo>("Logo");
  controls.confirm(frame());  // the keyboard's default control turns the page; it never skips
  run.frames(1);
  EXPECT_EQ(logo.cg_index, 1);
  // The order matters: confirm led to page 1 and each tap turns one more, so img_head0 is tapped
  // on page 3, where it is shown; on page 4 img_head2 takes its place.
  for (const char* path : {"canvas/ui_cg/img_bg", "canvas/ui_cg/img_txt_bg", "canvas/ui_cg/img_head0"}) {
    const int before = logo.cg_index;
    controls.tap(centre(path), frame());
    run.frames(1);
    EXPECT_EQ(logo.cg_index, before + 1) << path;
  }
  controls.tap(centre("canvas/ui_cg/btn_skip"), frame());
  run.frames(1);
  EXPECT_EQ(run.engine().sceneName(), "Main");
  EXPECT_EQ(run.prefs().getInt("cg_state", 0), 1);
}

TEST(Title, EscapeOrTheBackKeyOnTheStorySkipsIt) {
  GameRun run({}, "Title");
  run.run("frames 1\nclick canvas/btn_menu\nclick canvas/ui_cg\nframes 1");
  Controls controls(run.engine());
  EXPECT_TRUE(controls.back(buildDrawList(run.engine(), controls.look())));
  run.frames(1);
  EXPECT_EQ(run.engine().sceneName(), "Main");
  EXPECT_EQ(run.prefs().getInt("cg_state", 0), 1);
}

// The page reached is not kept: two clicks lead to page 2, no flag is written, and a second run
// with empty prefs begins at page 0.
TEST(Title, AStoryLeftHalfwayStartsAgainFromTheFirstPage) {
  GameRun first({}, "Title");
  first.run("frames 1\nclick canvas/btn_menu\nclick canvas/ui_cg\nclick canvas/ui_cg");
  EXPECT_EQ(first.get<Text>("canvas/ui_cg/txt").text, Logo::CG_INFO[2]);
  EXPECT_FALSE(first.prefs().hasKey("cg_state"));
  GameRun again({}, "Title");
  again.run("frames 1\nclick canvas/btn_menu");
  EXPECT_EQ(again.get<Text>("canvas/ui_cg/txt").text, Logo::CG_INFO[0]);
}

TEST(Title, OnceTheStoryIsReadTheStartControlGoesStraightToTheHub) {
  // The reverse of the stale static above: it says unread, the prefs say read, and the prefs must
  // win.
  Logo::cg_state = 0;
  GameRun run({{"cg_state", 1}}, "Title");
  run.run("frames 1\nclick canvas/btn_menu");
  EXPECT_FALSE(shown(run, "canvas/ui_cg"));
  run.frames(1);
  EXPECT_EQ(run.engine().sceneName(), "Main");
  EXPECT_TRUE(run.object("canvas/info_layer").activeInHierarchy());
}

}  // namespace
}  // namespace wl::test
