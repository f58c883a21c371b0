// Floating numbers as a player reads them: over a busy wave battle and a boss fight under a
// hail of arrows, on every screen shape, every number drawn lies inside the screen and below
// the HUD's top band (those the rules put past an edge are moved in), none covers another, and
// each keeps its place while it lives instead of jumping about.
#include <gtest/gtest.h>

#include <map>

#include "engine/impact.h"
#include "engine/number_layout.h"
#include "platform/camera.h"
#include "support/autoplayed.h"
#include "support/screens.h"

namespace wl::test {
namespace {

struct Fight {
  const char* what;
  GameRun::Saved saved;
  long frames;
  int crowd;    ///< numbers on the screen at once, at least once
  bool edges;   ///< the rules put some of its numbers past the screen's edge
};

float overlapArea(const CanvasBox& a, const CanvasBox& b) {
  const float w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const float h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

/// Inside the screen's width and between `top` and `bottom`.
bool within(const CanvasBox& b, float top, float bottom) {
  return b.left >= 0 && b.top >= top && b.right <= kCanvasWidth && b.bottom <= bottom;
}

Vec2 centre(const CanvasBox& b) { return {(b.left + b.right) / 2, (b.top + b.bottom) / 2}; }

class FloatingNumbers : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(FloatingNumbers, InABusyBattleAndABossFightEachIsOnTheScreenClearOfTheOthersAndStill) {
  const Screen screen = GetParam().screen;
  const Fight fights[] = {
      {"level 7's waves under seven arrows",
       {{"first_game", 1}, {"game_gk_index", 6}, {"role_skill_unlock1", 1}, {"role_skill_unlock2", 1},
        {"role_skill_unlock3", 1}, {"role_skill_unlock4", 1}, {"role_skill_unlock5", 1}, {"role_skill_unlock6", 1}},
       60 * 30, 5, true},
      {"level 10's boss under seven arrows",
       {{"first_game", 1}, {"game_gk_index", 9}, {"role_skill_unlock1", 1}, {"role_skill_unlock2", 1},
        {"role_skill_unlock3", 1}, {"role_skill_unlock4", 1}, {"role_skill_unlock5", 1}, {"role_skill_unlock6", 1}},
       60 * 5, 7, false},
  };
  for (const Fight& f : fights) {
    Autoplayed battle(f.saved, 5);
    Engine& engine = battle.run.engine();
    // Inside the safe area, below the top bar's band.
    const float top = screen.safe_top + battle.run.get<CameraRig>("camera").clear_top;
    const float bottom = screen.height - screen.safe_bottom;
    std::map<int, Vec2> lastAt;  // each number's centre in the unshaken frame
    int crowd = 0, numbers = 0, jumps = 0, movedIn = 0;
    for (long i = 0; i < f.frames; ++i) {
      battle.run.frames(1);
      const DrawList frame = buildDrawList(engine, {}, screen);
      std::map<int, const SceneObject*> objects;
      for (const SceneObject* o : engine.objectsInOrder()) objects[o->id()] = o;
      std::vector<const DrawItem*> shown;
      for (const DrawItem& d : frame.items)
        if (d.kind == DrawItem::Kind::Text && engine.impact().number(d.object)) shown.push_back(&d);
      crowd = std::max(crowd, static_cast<int>(shown.size()));
      for (std::size_t a = 0; a < shown.size(); ++a) {
        const CanvasBox box = drawnBox(*shown[a]);
        EXPECT_TRUE(within(box, top, bottom)) << f.what << ", frame " << i << ": \"" << shown[a]->name << "\" at "
                                              << box.left << ", " << box.top;
        // Where the rules' position alone would draw it (a world text: a hundredth of a unit a pixel).
        DrawItem asPlaced = *shown[a];
        asPlaced.transform = Affine::translate(frame.shake.x, frame.shake.y) *
                             canvasTransform(*objects.at(asPlaced.object), frame) * Affine::scale(0.01f, 0.01f);
        movedIn += !within(drawnBox(asPlaced), top, bottom);

        const CanvasBox ink = inkBox(*shown[a]);
        for (std::size_t b = a + 1; b < shown.size(); ++b)
          EXPECT_EQ(overlapArea(ink, inkBox(*shown[b])), 0) << f.what << ", frame " << i << ": two numbers overlap";
        const Vec2 at{centre(ink).x - frame.shake.x, centre(ink).y - frame.shake.y};
        auto [it, fresh] = lastAt.try_emplace(shown[a]->object, at);
        numbers += fresh;
        // Rising and the camera move a number a few pixels a frame; a jump is a new place.
        if (!fresh && length({at.x - it->second.x, at.y - it->second.y}) > 25) ++jumps;
        it->second = at;
      }
    }
    EXPECT_GE(crowd, f.crowd) << f.what;
    if (f.edges) {
      EXPECT_GT(movedIn, 0) << f.what << ": the case of a number moved in is met";
    }
    EXPECT_LE(jumps * 20, numbers) << f.what << ": " << jumps << " jumps among " << numbers << " numbers";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, FloatingNumbers, ::testing::ValuesIn(kScreenShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wl::test
