// What a frame shows and in which order: the world by depth (farther first), then the UI in
// tree order; partial fills keep the edge they are told; the camera rig keeps the battle's
// view on the walled ground.
#include <gtest/gtest.h>

#include "engine/draw_list.h"
#include "engine/engine.h"
#include "platform/ui.h"
#include "support/battle.h"
#include "support/probe.h"

namespace wl::test {
namespace {

/// The items' blue channels, which the fixture uses to tell its pictures apart.
std::vector<int> order(const DrawList& frame) {
  std::vector<int> out;
  for (auto& item : frame.items) out.push_back(item.color.b);
  return out;
}

TEST(DrawList, TheWorldByDepthFarthestFirstThenTheUiInTreeOrder) {
  Engine engine(EngineConfig{WULIN_FIXTURES "/engine", 1, nullptr, nullptr}, &Probe::registerWith);
  engine.openScene("Draw");
  EXPECT_EQ(order(buildDrawList(engine)), (std::vector<int>{2, 5, 1, 3, 4}));
}

struct Fill {
  const char* from;
  float u0, v0, u1, v1;
  Vec2 centre;  // canvas pixels of the shown part's centre
};

TEST(DrawList, APartialFillKeepsItsEdgeAndShowsThatPartOfThePicture) {
  Engine engine(EngineConfig{WULIN_FIXTURES "/engine", 1, nullptr, nullptr}, &Probe::registerWith);
  engine.openScene("Draw");
  Image* bar = nullptr;
  for (SceneObject* o : engine.objectsInOrder())
    if (o->name() == "bar") bar = o->get<Image>();
  bar->fill = 0.25f;
  // The bar is 200 x 40 centred at canvas (460, 440).
  const Fill table[] = {{"left", 0, 0, 0.25f, 1, {385, 440}},
                        {"right", 0.75f, 0, 1, 1, {535, 440}},
                        {"bottom", 0, 0.75f, 1, 1, {460, 455}},
                        {"top", 0, 0, 1, 0.25f, {460, 425}}};
  for (const Fill& f : table) {
    bar->fill_from = f.from;
    const DrawItem d = buildDrawList(engine).items.back();  // a copy: the list is a temporary
    EXPECT_FLOAT_EQ(d.u0, f.u0) << f.from;
    EXPECT_FLOAT_EQ(d.v0, f.v0) << f.from;
    EXPECT_FLOAT_EQ(d.u1, f.u1) << f.from;
    EXPECT_FLOAT_EQ(d.v1, f.v1) << f.from;
    const Vec2 c = d.transform.apply({0, 0});
    EXPECT_NEAR(c.x, f.centre.x, 1e-3) << f.from;
    EXPECT_NEAR(c.y, f.centre.y, 1e-3) << f.from;
  }
  bar->fill = 0;
  EXPECT_EQ(buildDrawList(engine).items.size(), 4u) << "an empty bar draws nothing";
}

TEST(DrawList, TheBattleCameraFollowsTheHeroButKeepsTheViewOnTheGround) {
  GameRun run({{"first_game", 1}});
  run.frames(1);
  SceneObject& hero = run.object("sp_layer/role");
  auto heroOnScreen = [&] {
    return buildDrawList(run.engine()).canvasFromWorld.apply({hero.position().x, hero.position().y});
  };
  hero.setPosition({0.5f, -3, hero.position().z});
  EXPECT_NEAR(heroOnScreen().x, 360, 1e-3) << "followed: in the middle";
  hero.setPosition({4.2f, -3, hero.position().z});
  // The view stops where its right edge meets the ground's (x 4.4): 100 px a unit.
  EXPECT_NEAR(heroOnScreen().x, 720 - 20, 1e-3);
  EXPECT_NEAR(buildDrawList(run.engine()).canvasFromWorld.apply({4.4f, 0}).x, 720, 1e-3);
}

}  // namespace
}  // namespace wl::test
