// Notices: stacking under their layer, closing, the time scale, and the shortage notice's
// video control in the hub and in the battle.
#include <gtest/gtest.h>

#include "battle/game.h"
#include "hub/layer_ts.h"
#include "hub/main.h"
#include "hub_run.h"

namespace wl::test {
namespace {

// Creates notices by buying skills or by calling Main directly, then closes them by click or
// handler and checks what remains, the time scale and the hub's video_index. Closed notices are
// looked for after one more frame, except where a handler is called on a notice that has just been
// closed.
TEST(Notice, TwoNoticesStackAndClosingTheTopOneLeavesTheOther) {
  HubRun hub({{"total_gold", 200}});
  hub.select(1);
  hub.buy();
  hub.select(2);
  hub.buy();
  EXPECT_EQ(hub.notices(), (std::vector<Notice>{{"ts_layer", "阴肺经 打通成功"}, {"ts_layer", "大肠经 打通成功"}}));
  for (const auto& child : hub.run.object("canvas/other_layer").children())
    EXPECT_EQ(child->localPosition(), (Vec3{0, 0, 0})) << "each sits at the layer's origin";
  // Both notices have the same name, and the click reaches the newer one on top: the older text is
  // what stays.
  hub.run.run("click canvas/other_layer/ts_layer/btn_close\nframes 1");
  EXPECT_EQ(hub.notices(), (std::vector<Notice>{{"ts_layer", "阴肺经 打通成功"}}));
}

TEST(Notice, ClosingSetsTheTimeScaleToOneWhateverItWas) {
  for (float scale : {0.f, 0.5f, 1.f, 3.f}) {
    SCOPED_TRACE(scale);
    HubRun hub;
    Main::makeTS(hub.run.object("canvas/other_layer"), "x");
    hub.run.engine().setTimeScale(scale);
    hub.run.run("click canvas/other_layer/ts_layer/btn_close\nframes 1");
    EXPECT_EQ(hub.run.engine().timeScale(), 1.f);
    EXPECT_TRUE(hub.notices().empty());
  }
}

TEST(Notice, AHandlerOfAClosedNoticeDoesNothing) {
  HubRun hub;
  Main::makeTS_money(hub.run.object("canvas/other_layer"), "修为不足");
  auto& notice = hub.run.get<LayerTS>("canvas/other_layer/ts_layer2");
  notice.btnTS_close();
  // No frame runs after this close, so the reference is used again at once. The 0 values set next
  // are markers: a working close would set the time scale to 1, a working video control
  // video_index to 1.
  hub.run.engine().setTimeScale(0);
  Main::share()->video_index = 0;
  notice.btnTS_close();
  notice.btnVideo();
  EXPECT_EQ(hub.run.engine().timeScale(), 0.f);
  EXPECT_EQ(Main::share()->video_index, 0);
}

TEST(Notice, TheShortageVideoAsksTheHubForThePointsVideoAndCloses) {
  HubRun hub({{"total_gold", 10}});
  hub.select(4);
  hub.buy();
  Main::share()->video_index = 0;
  hub.run.run("click canvas/other_layer/ts_layer2/btn_video\nframes 1");
  EXPECT_EQ(Main::share()->video_index, 1);
  // Only the shortage kind is ruled out; a notice of another kind may be up.
  for (const Notice& n : hub.notices()) EXPECT_NE(n.kind, "ts_layer2");
}

TEST(Notice, InTheBattleTheVideoControlOnlyCloses) {
  GameRun battle({{"first_game", 1}});
  // There is no hub object in the battle, so the control has nobody to ask for a video and must
  // cope with null.
  ASSERT_EQ(Main::share(), nullptr);
  Main::makeTS_money(*Game::share()->other_layer, "修为不足");
  battle.run("click canvas/other_layer/ts_layer2/btn_video\nframes 1");
  EXPECT_TRUE(battle.object("canvas/other_layer").children().empty());
}

}  // namespace
}  // namespace wl::test
