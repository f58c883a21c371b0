#include "engine/camera_view.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "platform/animation.h"
#include "platform/camera.h"
#include "platform/ui.h"

namespace wl {

namespace {

constexpr float kFar = std::numeric_limits<float>::max();

struct Box {
  float left = kFar, bottom = kFar, right = -kFar, top = -kFar;
  bool empty() const { return left > right; }
  void add(Vec2 p) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    bottom = std::min(bottom, p.y), top = std::max(top, p.y);
  }
  /// Adds the unit square centred on 0 as `m` maps it.
  void addUnit(const Affine& m) {
    for (float x : {-0.5f, 0.5f})
      for (float y : {-0.5f, 0.5f}) add(m.apply({x, y}));
  }
};

/// An object's own space to world units.
Affine worldTransform(const SceneObject& o) {
  Affine m;
  for (const SceneObject* p = &o; p; p = p->parent()) m = localTransform(*p) * m;
  return m;
}

/// What an object and its active children draw, in world units, in their rigs' setup pose
/// (so that the frame does not shake with every swing), as wide on both sides of the object
/// as on its wider side (so that it does not jump when the figure turns).
Box figure(Engine& engine, SceneObject& kept, float margin) {
  Box box;
  forEachInTree(kept, [&](SceneObject& o) {
    if (o.destroyed() || !o.activeInHierarchy()) return;
    const Affine world = worldTransform(o);
    if (const Image* img = o.get<Image>(); img && !img->sprite.name.empty()) {
      const Vec2 size = img->drawnSize();
      box.addUnit(world * Affine::scale(size.x / kPixelsPerUnit, size.y / kPixelsPerUnit));
    }
    if (const SkeletonAnimation* sk = o.get<SkeletonAnimation>()) {
      try {
        const SkeletonDesc& rig = engine.assets().skeleton(sk->skeleton);
        const Affine root = world * Affine::scale(1 / kPixelsPerUnit, 1 / kPixelsPerUnit);
        for (const SlotPose& p : poseSkeleton(rig, nullptr, 0))
          if (const Sprite* s = engine.assets().sprite(p.sprite)) box.addUnit(root * p.quad(s->width, s->height));
      } catch (const LoadError&) {
        // reported when the scene loaded
      }
    }
  });
  if (box.empty()) return box;
  const float x = kept.position().x;
  const float half = std::max(x - box.left, box.right - x) + margin;
  return {x - half, box.bottom - margin, x + half, box.top + margin};
}

/// The centres (one axis) between `lo` and `hi`; empty when lo > hi.
struct Span {
  float lo = -kFar, hi = kFar;
  bool empty() const { return lo > hi; }
  float clamp(float v) const { return empty() ? (lo + hi) / 2 : std::clamp(v, lo, hi); }
};

/// Narrows `allowed` to the centres that also show `wanted`, or, when none does, to the one
/// allowed centre nearest to those that would.
void prefer(Span& allowed, Span wanted) {
  const Span both{std::max(allowed.lo, wanted.lo), std::min(allowed.hi, wanted.hi)};
  if (!both.empty()) {
    allowed = both;
    return;
  }
  const float nearest = wanted.hi < allowed.lo ? allowed.lo : allowed.hi;
  allowed = {nearest, nearest};
}

/// The view's clear part, relative to its centre, in world units.
struct Clear {
  float halfWidth, below, above;  ///< below and above the centre
  Span x(const Box& b) const { return {b.right - halfWidth, b.left + halfWidth}; }
  Span y(const Box& b) const { return {b.top - above, b.bottom + below}; }
};

}  // namespace

CameraView cameraView(Engine& engine, const Screen& screen) {
  CameraRig* rig = nullptr;
  std::vector<SceneObject*> kept;
  for (auto& root : engine.roots())
    forEachInTree(*root, [&](SceneObject& o) {
      if (o.destroyed()) return;
      if (!rig) rig = o.get<CameraRig>();
      if (o.get<KeepInView>() && o.activeInHierarchy()) kept.push_back(&o);
    });
  const Affine toCanvas = canvasFromUi(screen);
  if (!rig) return {toCanvas * Affine::scale(kPixelsPerUnit, kPixelsPerUnit), nullptr};
  const float ppu = kCanvasHeight / rig->view_height;
  Vec2 centre{(rig->min.x + rig->max.x) / 2, (rig->min.y + rig->max.y) / 2};
  SceneObject* follow = rig->follow && !rig->follow->destroyed() ? rig->follow : nullptr;
  if (follow) {
    const Vec3 p = follow->position();
    centre = {std::clamp(p.x, rig->min.x, rig->max.x), std::clamp(p.y, rig->min.y, rig->max.y)};
  }
  const float halfWidth = kCanvasWidth / 2 / ppu, halfHeight = screen.height / 2 / ppu;
  if (!kept.empty()) {
    const Clear clear{halfWidth, halfHeight - (screen.safe_bottom + rig->clear_bottom) / ppu,
                      halfHeight - (screen.safe_top + rig->clear_top) / ppu};
    Span x, y;
    if (follow) {
      const Box hero = figure(engine, *follow, 0);
      if (!hero.empty()) x = clear.x(hero), y = clear.y(hero);
    }
    for (SceneObject* k : kept) {
      const Box b = figure(engine, *k, k->get<KeepInView>()->margin);
      if (b.empty()) continue;
      prefer(x, clear.x(b));
      prefer(y, clear.y(b));
    }
    centre = {x.clamp(centre.x), y.clamp(centre.y)};
  }
  if (rig->bounds_max.x > rig->bounds_min.x && rig->bounds_max.y > rig->bounds_min.y) {
    centre.x = Span{rig->bounds_min.x + halfWidth, rig->bounds_max.x - halfWidth}.clamp(centre.x);
    centre.y = Span{rig->bounds_min.y + halfHeight, rig->bounds_max.y - halfHeight}.clamp(centre.y);
  }
  return {toCanvas * Affine::scale(ppu, ppu) * Affine::translate(-centre.x, -centre.y), rig};
}

}  // namespace wl
