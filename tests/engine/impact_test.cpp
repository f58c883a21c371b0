// How a hit shows in the frame: the struck enemy's pictures flash white and the hurt hero's
// red for a few frames; the hero's hit, an explosion and a boss's fall shake the world's view
// a little and briefly, never the UI.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/draw_list.h"
#include "engine/impact.h"
#include "hero/role.h"
#include "platform/camera.h"
#include "shots/arena.h"

namespace wl::test {
namespace {

// The pointers lead into the frame's own items, so the frame must outlive them. With a temporary
// frame only the result's emptiness may be used, within the same expression.
std::vector<const DrawItem*> itemsOf(const DrawList& frame, int object, DrawItem::Kind kind) {
  std::vector<const DrawItem*> out;
  for (const DrawItem& d : frame.items)
    if (d.object == object && d.kind == kind) out.push_back(&d);
  return out;
}

bool sameTransform(const Affine& a, const Affine& b) {
  return std::fabs(a.a - b.a) < 1e-4f && std::fabs(a.b - b.b) < 1e-4f && std::fabs(a.c - b.c) < 1e-4f &&
         std::fabs(a.d - b.d) < 1e-4f && std::fabs(a.tx - b.tx) < 1e-3f && std::fabs(a.ty - b.ty) < 1e-3f;
}

/// Every picture of `object` is followed by its shape in the flash's colour, which is returned.
Rgba flashOver(const DrawList& frame, int object) {
  // Alpha 0 stands for no flash. It is also the answer when the object has no picture, or when
  // even one of its pictures lacks its silhouette.
  Rgba flash{0, 0, 0, 0};
  for (std::size_t i = 0; i < frame.items.size(); ++i) {
    const DrawItem& d = frame.items[i];
    if (d.object != object || d.kind != DrawItem::Kind::Sprite) continue;
    // The last item has nothing after it that could be its silhouette, and reading on would pass
    // the end.
    if (i + 1 == frame.items.size()) return {0, 0, 0, 0};
    const DrawItem& over = frame.items[i + 1];
    // The silhouette must directly follow its picture, with the same name and place; anything
    // drawn in between counts as no flash.
    if (over.kind != DrawItem::Kind::Silhouette || over.name != d.name || !sameTransform(over.transform, d.transform))
      return {0, 0, 0, 0};
    flash = over.color;
  }
  return flash;
}

// The Arena helpers are made public here because the Jolt causes below are plain lambdas outside
// the class.
class HitShow : public Arena {
public:
  using Arena::enemyAt, Arena::game, Arena::hero, Arena::started;

protected:
  // Builds a new list from the engine's present state without running a frame, so a hit can be
  // looked at before time moves on.
  DrawList frame() { return buildDrawList(run.engine()); }
  /// Frames, from now on, until `shows` stops holding (at most two seconds' worth).
  int framesWhile(const std::function<bool()>& shows) {
    // The condition is asked before the first frame runs, so the present moment counts too. One
    // that never ends gives 120, which fails the callers' upper limits.
    int n = 0;
    while (shows() && n < 120) {
      run.frames(1);
      ++n;
    }
    return n;
  }
  /// The ids of the UI's objects.
  std::set<int> uiObjects() {
    std::set<int> ids;
    for (SceneObject* o : run.engine().objectsInOrder())
      if (o->path().rfind("canvas", 0) == 0) ids.insert(o->id());
    return ids;
  }
};

TEST_F(HitShow, AStruckEnemyFlashesWhiteForAFewFramesAndItsNeighbourDoesNot) {
  SceneObject& struck = enemyAt({1.5f, 0});
  SceneObject& neighbour = enemyAt({-1.5f, 0});
  Enemy& enemy = started(struck, 100);
  started(neighbour, 100);
  const int body = struck.child("body").id(), other = neighbour.child("body").id();
  ASSERT_FALSE(itemsOf(frame(), body, DrawItem::Kind::Sprite).empty());
  EXPECT_EQ(flashOver(frame(), body).a, 0) << "no flash before the hit";

  // No frame runs between the hit and the look, so the flash must already be there when beAttack
  // returns.
  enemy.beAttack(0, 1);
  const Rgba flash = flashOver(frame(), body);
  EXPECT_EQ(flash.r, 255);
  EXPECT_EQ(flash.g, 255);
  EXPECT_EQ(flash.b, 255);
  EXPECT_GT(flash.a, 150) << "strong at the moment of the hit";
  EXPECT_TRUE(itemsOf(frame(), other, DrawItem::Kind::Silhouette).empty());
  EXPECT_TRUE(itemsOf(frame(), struck.id(), DrawItem::Kind::Silhouette).empty()) << "its body alone flashes";

  run.frames(3);
  EXPECT_LT(flashOver(frame(), body).a, flash.a) << "fading";
  const int more = framesWhile([&] { return !itemsOf(frame(), body, DrawItem::Kind::Silhouette).empty(); });
  // The 3 frames run above belong to the flash as well: with 4 more it lasted 7, within the 5 to
  // 10 allowed.
  EXPECT_GE(3 + more, 5);
  EXPECT_LE(3 + more, 10) << "a blink, not a glow";
}

TEST_F(HitShow, TheHurtHeroFlashesRedAndTheWorldShakesButNeverTheUi) {
  game().role_wudi_state = false;
  const int body = hero().child("body").id();
  const int backdrop = run.object("backdrop").id();
  const std::set<int> ui = uiObjects();
  // Kept for the whole test: the UI's places during the shake are compared with the ones in this
  // list.
  const DrawList before = frame();
  EXPECT_FLOAT_EQ(length(before.shake), 0);

  hero().need<Role>().beAttack(1);
  const DrawList hit = frame();
  const Rgba flash = flashOver(hit, body);
  EXPECT_GT(flash.a, 100);
  EXPECT_GT(flash.r, 200);
  EXPECT_LT(flash.g, 120) << "red";
  EXPECT_GT(length(hit.shake), 1);

  int shaken = 0;
  float strongest = 0;
  // The condition does the measuring: each call looks at one frame, beginning with the hit's own,
  // and the first frame without shake ends the loop.
  framesWhile([&] {
    const DrawList f = frame();
    if (length(f.shake) == 0) return false;
    ++shaken;
    strongest = std::max(strongest, length(f.shake));
    // The world moves by the shake...
    const DrawItem& ground = *itemsOf(f, backdrop, DrawItem::Kind::Sprite).at(0);
    // canvasTransform gives the backdrop's place without the shake, so the drawn place minus this
    // one must be the shake itself.
    const Affine still = canvasTransform(run.object("backdrop"), f);
    EXPECT_NEAR(ground.transform.tx - still.tx, f.shake.x, 1e-3);
    EXPECT_NEAR(ground.transform.ty - still.ty, f.shake.y, 1e-3);
    // ...and the UI stays where it was before the hit.
    for (const DrawItem& d : f.items) {
      if (!ui.count(d.object)) continue;
      for (const DrawItem& b : before.items)
        if (b.object == d.object && b.name == d.name) {
          EXPECT_TRUE(sameTransform(b.transform, d.transform)) << d.name;
        }
    }
    return true;
  });
  EXPECT_GE(shaken, 8);
  EXPECT_LE(shaken, 30) << "short";
  EXPECT_LE(strongest, 12) << "gentle";
  const int flashing = framesWhile([&] { return !itemsOf(frame(), body, DrawItem::Kind::Silhouette).empty(); });
  // The flash is counted only from where the shake ended, so the sum is the time from the hit
  // until both are over. If the flash ends first, flashing is 0.
  EXPECT_LE(shaken + flashing, 30) << "the flash is over soon after";
}

TEST_F(HitShow, OnATallScreenTheShakeNeverShowsPastThePaintedGround) {
  const Screen tall{1680, 0, 0};
  const CameraRig& rig = run.get<CameraRig>("camera");
  // Bounds without height would make the edge checks below meaningless.
  ASSERT_GT(rig.bounds_max.y, rig.bounds_min.y);
  // The hero at the ground's lower and upper edges: the view stands against them.
  for (float y : {rig.bounds_min.y, rig.bounds_max.y}) {
    hero().setPosition({rig.bounds_max.x, y, hero().position().z});
    run.engine().impact().shake(impact::Shake::BossDown);
    float strongest = 0;
    for (int f = 0; f < 40; ++f) {
      const DrawList frame = buildDrawList(run.engine(), {}, tall);
      // The lower left of the ground must land at or beyond the canvas's lower left, and the upper
      // right at or beyond its upper right. canvasFromWorld leaves the shake out, so each check
      // adds it.
      const Vec2 low = frame.canvasFromWorld.apply(rig.bounds_min), high = frame.canvasFromWorld.apply(rig.bounds_max);
      EXPECT_LE(low.x + frame.shake.x, 1e-3) << "left edge, frame " << f;
      EXPECT_GE(high.x + frame.shake.x, kCanvasWidth - 1e-3) << "right edge, frame " << f;
      EXPECT_GE(low.y + frame.shake.y, tall.height - 1e-3) << "bottom edge, frame " << f;
      EXPECT_LE(high.y + frame.shake.y, 1e-3) << "top edge, frame " << f;
      strongest = std::max(strongest, length(frame.shake));
      // Only the impact's clock moves, 40 steps of a sixtieth of a second, so the hero and the
      // view stay against the edge throughout.
      run.engine().impact().advance(1.f / 60);
    }
    // Without this, a shake dropped altogether at the edges would pass the checks above.
    EXPECT_GT(strongest, 5) << "it still shakes, away from the edge";
  }
}

struct Jolt {
  const char* what;
  std::function<void(HitShow&)> cause;
  float least, most;  ///< canvas pixels the view is moved by at its strongest
};

// HitShow already brings in the googletest base class, so only the parameter interface is added;
// TestWithParam would bring a second one.
class ShakeCase : public HitShow, public ::testing::WithParamInterface<Jolt> {};

TEST_P(ShakeCase, ShakesTheViewALittleAndSettles) {
  GetParam().cause(*this);
  float strongest = 0;
  const int frames = framesWhile([&] {
    strongest = std::max(strongest, length(frame().shake));
    // Waits while nothing has shaken yet, since a cause may take effect only in a later frame. A
    // jolt that never comes runs to the 120-frame limit and fails on its least strength. The wait
    // counts toward the 60 frames.
    return strongest == 0 || length(frame().shake) > 0;
  });
  EXPECT_GE(strongest, GetParam().least) << GetParam().what;
  EXPECT_LE(strongest, GetParam().most) << GetParam().what;
  EXPECT_LT(frames, 60) << GetParam().what << ": settled within a second";
}

// Test names go by position: index 0 is Explosion and any other BossFall, so a third Jolt needs a
// name of its own.
INSTANTIATE_TEST_SUITE_P(
    Jolts, ShakeCase,
    ::testing::Values(Jolt{"an explosion",
                           [](HitShow& t) {
                             // Two units to the hero's right, which is 200 canvas pixels.
                             const Vec3 h = t.hero().position();
                             t.game().addBmob("bomb_efx", {h.x + 2, h.y, h.z}, 0, 1);
                           },
                           3, 8},
                      Jolt{"a boss's fall",
                           [](HitShow& t) {
                             Enemy& boss = t.started(t.enemyAt({2, 1}, "Pre/boss0"), 1);
                             boss.is_boss = true;
                             // Only the value is set here; the fall has to come from the frames
                             // the test runs afterwards.
                             boss.enemy_hp = 0;
                           },
                           8, 16}),
    [](const auto& info) { return info.index == 0 ? std::string("Explosion") : std::string("BossFall"); });

}  // namespace
}  // namespace wl::test
