// The frame pipeline on the real battle: its listeners run in the stated order before and
// after each frame whatever order they came in, one of them can end the run before a frame,
// and every input on the way is heard in one place, the engine's GameInput.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/frame_pipeline.h"
#include "engine/game_input.h"
#include "platform/joystick.h"
#include "support/battle.h"

namespace wl::test {
namespace {

/// Writes "before NAME" / "after NAME" in a shared log; before the frame it also notes whether
/// the joystick is dragged yet (the controls' stage drags it for a held key).
class Probe : public FrameListener {
public:
  Probe(std::string name, std::vector<std::string>& log, Engine& engine, bool goOn = true)
      : name_(std::move(name)), log_(log), engine_(engine), goOn_(goOn) {}
  bool beforeFrame() override {
    const bool dragged = engine_.joystick() && engine_.joystick()->dragged();
    log_.push_back("before " + name_ + (dragged ? " (dragged)" : ""));
    return goOn_;
  }
  void afterFrame() override { log_.push_back("after " + name_); }

private:
  std::string name_;
  std::vector<std::string>& log_;
  Engine& engine_;
  bool goOn_;
};

class Heard : public GameInput::Listener {
public:
  explicit Heard(GameInput& input) : input_(input) { input_.listen(*this); }
  ~Heard() override { input_.forget(*this); }
  void heard(const GameInput::Words& words) override { kinds.push_back(words.at(0)); }
  std::vector<std::string> kinds;

private:
  GameInput& input_;
};

TEST(FramePipeline, ListenersRunInTheStatedOrderWhateverOrderTheyCameIn) {
  GameRun run({{"first_game", 1}});
  run.frames(2);
  std::vector<std::string> log;
  Engine& e = run.engine();
  Probe recorder("recorder", log, e), replayer("replayer", log, e), autoplay("autoplay", log, e),
      script("script", log, e), secondScript("second script", log, e);
  FramePipeline& pipeline = run.pipeline();
  pipeline.add(ListenerOrder::kRecorder, recorder);
  pipeline.add(ListenerOrder::kAutoplay, autoplay);
  pipeline.add(ListenerOrder::kScript, script);
  pipeline.add(ListenerOrder::kReplayer, replayer);
  pipeline.add(ListenerOrder::kScript, secondScript);
  pipeline.controls().setKeyDirection({1, 0});
  const auto frame = e.frame();
  ASSERT_TRUE(pipeline.runFrame());
  EXPECT_EQ(e.frame(), frame + 1);
  const std::vector<std::string> expected{"before script", "before second script", "before autoplay (dragged)",
                                          "before replayer (dragged)", "before recorder (dragged)", "after script",
                                          "after second script", "after autoplay", "after replayer", "after recorder"};
  EXPECT_EQ(log, expected) << "the controls stand between the script and the autoplay";
  for (Probe* p : {&recorder, &replayer, &autoplay, &script, &secondScript}) pipeline.remove(*p);
  log.clear();
  pipeline.runFrame();
  EXPECT_TRUE(log.empty()) << "a removed listener is not called";
}

TEST(FramePipeline, AListenerEndsTheRunBeforeTheFrame) {
  GameRun run({{"first_game", 1}});
  run.frames(2);
  std::vector<std::string> log;
  Engine& e = run.engine();
  Probe script("script", log, e, false), autoplay("autoplay", log, e);
  run.pipeline().add(ListenerOrder::kAutoplay, autoplay);
  run.pipeline().add(ListenerOrder::kScript, script);
  const auto frame = e.frame();
  EXPECT_FALSE(run.pipeline().runFrame());
  EXPECT_EQ(e.frame(), frame) << "no frame ran";
  EXPECT_EQ(log, std::vector<std::string>{"before script"}) << "no later listener was called";
  run.pipeline().remove(script);
  run.pipeline().remove(autoplay);
}

TEST(FramePipeline, EveryInputIsHeardInOnePlaceWhetherTheControlsOrAScriptGiveIt) {
  GameRun run({{"first_game", 1}});
  run.frames(2);
  Heard heard(run.engine().input());
  Controls& controls = run.pipeline().controls();
  controls.pointerDown(1, {200, 1000}, buildDrawList(run.engine(), controls.look()));  // a finger on the lower screen
  controls.pointerUp(1, {200, 1000}, buildDrawList(run.engine(), controls.look()));
  run.run("stick 1 0\nrelease\nset Main.role_hp 3\nclick canvas/ui_layer/btn_set\nframes 1");
  const std::vector<std::string> expected{"place",   "place",   "stick", "place", "place", "release",  // the finger
                                          "stick",   "release",                                   // the script's stick
                                          "script",  "press"};                                    // its set and click
  EXPECT_EQ(heard.kinds, expected);
}

}  // namespace
}  // namespace wl::test
