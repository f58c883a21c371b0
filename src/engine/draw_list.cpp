/*
 * Walks the scene tree and turns it into draw items and tap areas. buildDrawList() takes the
 * camera's mapping, adds the shake and hands each root to Builder, whose walk() carries transform,
 * depth, nearest button and flash down the tree. Items are gathered in tree order with sort keys
 * that refer to them by index; finish() then puts them in drawing order. Tap areas keep tree
 * order, so buttonAt() searches from the back. canvasTransform() and canvasFromParent() work out
 * the mapping for a single object, without the shake.
 */
#include "engine/draw_list.h"

#include <algorithm>

#include "engine/camera_view.h"
#include "engine/engine.h"
#include "engine/impact.h"
#include "engine/number_layout.h"
#include "engine/tween_runner.h"
#include "platform/animation.h"
#include "platform/camera.h"
#include "platform/ui.h"

namespace wl {

namespace {

// Text that does not parse gives opaque white, which as a tint leaves a picture's colours as they
// are.
Rgba colorOf(const std::string& text) { return parseColor(text).value_or(Rgba{}); }

// Collects one frame: walk() for each root, then finish() once, since that moves the items out.
// Keys hold indexes into items_, so an item must not change its place once its key is recorded.
class Builder {
public:
  Builder(Engine& engine, const ControlLook& look, DrawList& out, const CanvasBox& numberArea)
      : engine_(engine), look_(look), out_(out), numberArea_(numberArea) {}

  /// `button`: the nearest control at or above the object, whose taps its pictures take.
  void walk(const SceneObject& o, const Affine& parent, float parentZ, bool ui, const SceneObject* button) {
    // Skips the children too, so an inactive object hides everything below it.
    if (o.destroyed() || !o.activeSelf()) return;
    if (!ui && o.get<Canvas>()) {
      ui = true;
      // The canvas mapping replaces the parent's transform, so where the Canvas object stands in
      // the world has no effect on its children. The Canvas object's own components are not drawn.
      walkChildren(o, canvasFromUi(out_.screen), 0, ui, button);
      return;
    }
    const Affine m = parent * (ui ? uiLocalTransform(o, out_.screen) : localTransform(o));
    const float z = parentZ + o.localPosition().z;
    const Button* b = o.get<Button>();
    if (b) button = &o;
    // Taken before anything is drawn, so that the flash, the ids and the keys below touch this
    // object's items and not those of its ancestors.
    const std::size_t first = items_.size();
    // A world picture's pixels are hundredths of a unit; a UI picture's are canvas pixels.
    const float px = ui ? 1 : 1 / kPixelsPerUnit;
    if (const Image* img = o.get<Image>()) image(o, *img, m, px, ui, button);
    if (const SkeletonAnimation* sk = o.get<SkeletonAnimation>()) skeleton(*sk, m, px);
    if (const Text* t = o.get<Text>()) text(*t, m, px);
    // A button without a picture gets its tap area from its size; for one with a picture, image()
    // adds the area.
    if (ui && b && !o.get<Image>()) tap(m * Affine::scale(b->size.x, b->size.y), &o);
    const Rgba outerFlash = flash_;
    if (!ui) hits(o, parent, first);
    // Must follow hits(), which inserts silhouettes and so shifts the indexes recorded here.
    for (std::size_t i = first; i < items_.size(); ++i) {
      items_[i].object = o.id();
      keys_.push_back(ui ? Key{true, 0, i} : Key{false, z, i});
    }
    walkChildren(o, m, z, ui, button);
    // Restored so that the flash reaches the object's children but not its siblings.
    flash_ = outerFlash;
  }

  void finish() {
    const auto offScreen = placeNumbers(engine_.impact(), items_, numbers_, numberArea_);
    // Numbers off screen lose their key and not their item, because erasing from items_ would
    // shift the indexes of the other keys.
    std::erase_if(keys_, [&](const Key& k) { return std::find(offScreen.begin(), offScreen.end(), k.index) != offScreen.end(); });
    // World by depth, farther first; ties and the UI keep tree order.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) {
      if (a.ui != b.ui) return !a.ui;
      return !a.ui && a.z > b.z;
    });
    out_.items.reserve(keys_.size());
    for (const Key& k : keys_) out_.items.push_back(std::move(items_[k.index]));
  }

private:
  struct Key {
    bool ui;
    float z;
    std::size_t index;
  };

  /// What a hit adds to a world object's items from `first` on: a flash over its pictures
  /// and those below it, and a floating number's place. `parent`: its parent's transform.
  void hits(const SceneObject& o, const Affine& parent, std::size_t first) {
    const Rgba own = engine_.impact().flashOn(o.id());
    // The stronger flash wins: under a parent flashing at alpha 200, a child's own 100 is ignored.
    if (own.a > flash_.a) flash_ = own;
    if (flash_.a > 0) {
      // Each silhouette goes right after its sprite: A, B becomes A, flash of A, B, flash of B. A
      // later picture thus covers the flash of an earlier one as it covers the picture.
      std::vector<DrawItem> flashed;
      for (std::size_t i = first; i < items_.size(); ++i) {
        flashed.push_back(std::move(items_[i]));
        if (flashed.back().kind != DrawItem::Kind::Sprite) continue;
        // A full copy keeps the transform and the u/v cut, so the flash on a partly filled picture
        // has the same shape.
        DrawItem over = flashed.back();
        over.kind = DrawItem::Kind::Silhouette;
        over.color = flash_;
        flashed.push_back(std::move(over));
      }
      items_.resize(first);
      for (DrawItem& d : flashed) items_.push_back(std::move(d));
    }
    if (engine_.impact().number(o.id())) {
      const TweenRunner& tweens = engine_.tweens();
      // What is left of the climb: with a goal of 3 and the text now at 1, y is 2. The number is
      // placed with its final position and size in mind, not just the present ones.
      const float y = tweens.goal(o, TweenRunner::Kind::MoveY) - o.localPosition().y;
      const Vec2 rise{parent.c * y, parent.d * y};
      // A text at scale 0.5 growing to 1 passes on a factor of 2; one that is shrinking, or at
      // scale 0, passes 1.
      const float scale = o.localScale().x, goal = tweens.goal(o, TweenRunner::Kind::Scale);
      for (std::size_t i = first; i < items_.size(); ++i)
        if (items_[i].kind == DrawItem::Kind::Text) numbers_.push_back({i, rise, scale > 0 && goal > scale ? goal / scale : 1});
    }
  }

  void walkChildren(const SceneObject& o, const Affine& m, float z, bool ui, const SceneObject* button) {
    for (auto& c : o.children()) walk(*c, m, z, ui, button);
  }

  void tap(const Affine& area, const SceneObject* button) {
    // An area scaled to nothing has no inverse to test points with, so it takes no taps.
    if (area.determinant() == 0) return;
    const bool interactable = button && button->get<Button>()->interactable;
    out_.taps.push_back({area.inverse(), button ? button->id() : 0, interactable, area.apply({0, 0})});
  }

  void image(const SceneObject& o, const Image& img, const Affine& m, float px, bool ui, const SceneObject* button) {
    if (img.sprite.name.empty()) return;
    const Button* b = o.get<Button>();
    const Vec2 size = img.drawnSize();
    DrawItem d;
    d.kind = DrawItem::Kind::Sprite;
    d.name = img.sprite.name;
    d.color = colorOf(img.color);
    if (b && look_.pressed == o.id()) {
      // A pressed control shows its pressed picture where the art has one, else darkens.
      if (engine_.assets().sprite(d.name + "_down")) d.name += "_down";
      else d.color = d.color * Rgba{170, 170, 170, 255};
    }
    const float fill = std::clamp(img.fill, 0.f, 1.f);
    float x0 = -0.5f, x1 = 0.5f, y0 = -0.5f, y1 = 0.5f;
    // Quad and picture are cut alike, so a fill uncovers the picture instead of squeezing it. At
    // 0.25 from the left, x runs from -0.5 to -0.25 and u from 0 to 0.25. As v runs down, the same
    // fill from the bottom shows v from 0.75 to 1.
    if (fill < 1) {
      if (img.fill_from == "right") { x0 = 0.5f - fill; d.u0 = 1 - fill; }
      else if (img.fill_from == "bottom") { y1 = -0.5f + fill; d.v0 = 1 - fill; }
      else if (img.fill_from == "top") { y0 = 0.5f - fill; d.v1 = fill; }
      else { x1 = -0.5f + fill; d.u1 = fill; }
    }
    const Affine full = m * Affine::scale(size.x * px, size.y * px);
    d.transform = full * Affine::translate((x0 + x1) / 2, (y0 + y1) / 2) * Affine::scale(x1 - x0, y1 - y0);
    if (fill > 0) items_.push_back(std::move(d));
    // `full` is the uncut picture, so a bar at fill 0 draws nothing but can still take taps over
    // its whole size.
    if (ui && (button || img.blocks_taps)) tap(b && (b->size.x > 0 || b->size.y > 0) ? m * Affine::scale(b->size.x, b->size.y) : full, button);
    if (ui && look_.focused == o.id() && b) focusRing(full);
  }

  // Added after the control's picture, so it lies over it, with an alpha of 70 that lets the
  // picture show through; the control's children come later and stay on top.
  void focusRing(const Affine& full) {
    DrawItem ring;
    ring.kind = DrawItem::Kind::Box;
    ring.transform = full * Affine::scale(1.08f, 1.16f);
    ring.color = {255, 230, 140, 70};
    items_.push_back(std::move(ring));
  }

  void skeleton(const SkeletonAnimation& sk, const Affine& m, float px) {
    const SkeletonDesc* rig = nullptr;
    try {
      rig = &engine_.assets().skeleton(sk.skeleton);
    } catch (const LoadError&) {
      return;  // reported when the scene loaded
    }
    const Affine root = m * Affine::scale(sk.flip ? -px : px, px);
    if (rig->slots.empty()) {
      // No rig yet: a figure-sized box on the feet, labelled with what it plays.
      DrawItem d;
      d.kind = DrawItem::Kind::Placeholder;
      d.name = sk.skeleton + (sk.animation.empty() ? "" : ":" + sk.animation);
      // A centre 80 up and a height of 160 put the lower edge at the object's origin. The negative
      // width undoes the mirroring in `root`, so the label stays readable.
      d.transform = root * Affine::translate(0, 80) * Affine::scale(sk.flip ? -100 : 100, 160);
      items_.push_back(std::move(d));
      return;
    }
    auto anim = rig->animations.find(sk.animation);
    const AnimationDesc* a = anim == rig->animations.end() ? nullptr : &anim->second;
    for (const SlotPose& p : poseSkeleton(*rig, a, sk.time)) {
      const Sprite* s = engine_.assets().sprite(p.sprite);
      // A slot whose sprite is not in the assets is left out and the rest of the figure is still
      // drawn.
      if (!s) continue;
      DrawItem d;
      d.kind = DrawItem::Kind::Sprite;
      d.name = p.sprite;
      d.color = p.color;
      d.transform = root * p.quad(s->width, s->height);
      items_.push_back(std::move(d));
    }
  }

  void text(const Text& t, const Affine& m, float px) {
    if (t.text.empty()) return;
    DrawItem d;
    d.kind = DrawItem::Kind::Text;
    d.name = t.text;
    d.transform = m * Affine::scale(px, px);
    d.color = colorOf(t.color);
    d.size = t.size;
    // Without a font of its own, text of size 34 and up gets the brush and 33 gets the sans.
    d.font = !t.font.empty() ? t.font : t.size >= 34 ? "brush" : "sans";
    d.align = t.align == "left" ? -1 : t.align == "right" ? 1 : 0;
    if (!t.outline.empty()) {
      d.outline = colorOf(t.outline);
      d.outline_width = t.outline_width;
    }
    d.wrap = t.width;
    items_.push_back(std::move(d));
  }

  Engine& engine_;
  const ControlLook& look_;
  DrawList& out_;
  const CanvasBox numberArea_;
  std::vector<DrawItem> items_;
  std::vector<Key> keys_;
  Rgba flash_{0, 0, 0, 0};            // the flash over the object being walked
  std::vector<FloatingNumber> numbers_;
};

}  // namespace

int DrawList::buttonAt(Vec2 p, bool* blocked) const {
  if (blocked) *blocked = false;
  // The last area added is on top, and the first one hit from there decides, even if its control
  // is not interactable; callers check that themselves.
  for (auto it = taps.rbegin(); it != taps.rend(); ++it) {
    const Vec2 u = it->toUnit.apply(p);
    if (std::fabs(u.x) > 0.5f || std::fabs(u.y) > 0.5f) continue;
    if (!it->button && blocked) *blocked = true;
    return it->button;
  }
  return 0;
}

DrawList buildDrawList(Engine& engine, const ControlLook& look, const Screen& screen) {
  DrawList out;
  out.screen = screen;
  const auto [canvasFromWorld, rig] = cameraView(engine, screen);
  out.canvasFromWorld = canvasFromWorld;
  out.shake = shakeOnGround(engine.impact().shakeOffset(), out.canvasFromWorld, screen, rig);
  // Applied on the left, the shake moves finished canvas pixels. out.canvasFromWorld stays
  // unshaken, so positions worked out from it do not jitter.
  const Affine world = Affine::translate(out.shake.x, out.shake.y) * out.canvasFromWorld;
  Builder b(engine, look, out, numberArea(screen, rig));
  for (auto& root : engine.roots()) b.walk(*root, world, 0, false, nullptr);
  b.finish();
  return out;
}

namespace {
/// Whether `o` is drawn on the canvas rather than in the world.
bool onCanvas(const SceneObject& o) {
  // Starts at the parent: the Canvas object itself does not count as being on the canvas.
  for (const SceneObject* p = o.parent(); p; p = p->parent())
    if (p->get<Canvas>()) return true;
  return false;
}
}  // namespace

Affine canvasTransform(const SceneObject& object, const DrawList& frame) {
  std::vector<const SceneObject*> chain;
  for (const SceneObject* o = &object; o; o = o->parent()) chain.push_back(o);
  Affine m = frame.canvasFromWorld;
  bool ui = false;
  // Runs from the root down, since each transform is relative to the one before it; a Canvas
  // starts afresh, as in walk().
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if ((*it)->get<Canvas>()) {
      m = canvasFromUi(frame.screen);
      ui = true;
    } else {
      m = m * (ui ? uiLocalTransform(**it, frame.screen) : localTransform(**it));
    }
  }
  return m;
}

Affine canvasFromParent(const SceneObject& object, const DrawList& frame) {
  const SceneObject* parent = object.parent();
  const Affine above = parent ? canvasTransform(*parent, frame) : frame.canvasFromWorld;
  // Anchors apply to UI objects alone; a world object's position is relative to its parent's
  // transform as it is.
  return onCanvas(object) ? above * anchorTransform(object, frame.screen) : above;
}

}  // namespace wl
