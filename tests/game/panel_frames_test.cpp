// Every panel drawn on a gold-framed sheet keeps what it holds inside its frame, on every
// screen shape: the end panel after a defeat and after a victory, the settings panel, the
// hub's notices and its info, help and level-up panels.
#include <gtest/gtest.h>

#include <functional>

#include "battle/game.h"
#include "engine/draw_list.h"
#include "hub/main.h"
#include "support/battle.h"
#include "support/screens.h"

namespace wl::test {
namespace {

bool framedSheet(const std::string& sprite) { return sprite == "ui_panel" || sprite == "ui_ts_bg"; }

bool draws(const DrawList& frame, int object, const std::function<bool(const std::string&)>& sprite) {
  return std::any_of(frame.items.begin(), frame.items.end(),
                     [&](const DrawItem& d) { return d.object == object && d.kind == DrawItem::Kind::Sprite && sprite(d.name); });
}

/// What a framed sheet holds: what stands below its object, or, when the sheet is a picture
/// of its own beside the panel's parts, what stands beside it. Left out: the veil behind, and
/// a sheet of its own placed from this one (the hub's effect strip below its info panel).
std::set<int> heldBy(SceneObject& sheet, const DrawList& frame) {
  std::vector<SceneObject*> parts;
  if (!sheet.children().empty() || !sheet.parent()) {
    for (auto& part : sheet.children()) parts.push_back(part.get());
  } else {
    for (auto& part : sheet.parent()->children())
      if (part.get() != &sheet) parts.push_back(part.get());
  }
  std::set<int> held;
  for (SceneObject* part : parts)
    if (!draws(frame, part->id(), framedSheet) && !draws(frame, part->id(), [](const std::string& s) { return s == "ui_dim"; }))
      held.merge(idsUnder(*part));
  return held;
}

/// Checks every framed sheet the frame draws; returns how many there were.
int expectEverySheetHoldsItsParts(GameRun& run, const Screen& screen) {
  const DrawList frame = buildDrawList(run.engine(), {}, screen);
  int sheets = 0;
  for (const DrawItem& sheet : frame.items) {
    if (sheet.kind != DrawItem::Kind::Sprite || !framedSheet(sheet.name)) continue;
    ++sheets;
    SceneObject* object = nullptr;
    forEachInTree(run.object("canvas"), [&](SceneObject& o) { object = o.id() == sheet.object ? &o : object; });
    // The art draws the frame's inner gold line 8 % of the picture's smaller side inside its edges.
    const Sprite* art = run.engine().assets().sprite(sheet.name);
    if (!object || !art) {
      ADD_FAILURE() << "a sheet " << sheet.name << " of no object or no picture";
      continue;
    }
    const Area outer = areaOf(sheet);
    const float line = 0.08f * std::min(art->width, art->height);
    const float dx = line * (outer.right - outer.left) / art->width, dy = line * (outer.bottom - outer.top) / art->height;
    const Area inner{outer.left + dx, outer.top + dy, outer.right - dx, outer.bottom - dy};
    const std::set<int> held = heldBy(*object, frame);
    for (const DrawItem& d : frame.items) {
      if (!held.count(d.object) || (d.kind != DrawItem::Kind::Sprite && d.kind != DrawItem::Kind::Text)) continue;
      const Area a = areaOf(d);
      EXPECT_TRUE(a.left >= inner.left && a.right <= inner.right && a.top >= inner.top && a.bottom <= inner.bottom)
          << "in " << object->name() << ": " << d.name << " spans x " << a.left << ".." << a.right << ", y " << a.top
          << ".." << a.bottom << "; the frame holds x " << inner.left << ".." << inner.right << ", y " << inner.top << ".."
          << inner.bottom;
    }
  }
  return sheets;
}

struct PanelCase {
  const char* name;
  const char* scene;
  int level;  ///< the saved game_gk_index
  std::function<void(GameRun&)> show;
  int sheets;  ///< drawn in all: the hub always shows its info panel and its effect strip
};

const PanelCase kPanels[] = {
    {"EndPanelAfterADefeat", "Game", 4,
     [](GameRun&) { Game::share()->dealEnd(false); }, 1},
    {"EndPanelAfterAVictoryShowingTheNextPickup", "Game", 0,
     [](GameRun&) { Game::share()->dealEnd(true); }, 1},
    {"SettingsPanel", "Game", 0, [](GameRun& run) { run.run("click canvas/ui_layer/btn_set\nframes 1"); }, 1},
    {"HubInfoAndNotice", "Main", 0,
     [](GameRun&) { Main::share()->makeTS(*Main::share()->other_layer, "血量 +1"); }, 3},
    {"HubNoticeWithAVideo", "Main", 0,
     [](GameRun&) { Main::share()->makeTS_money(*Main::share()->other_layer, "修为不足"); }, 3},
    {"HubHelpAndLevelUp", "Main", 0, [](GameRun&) {
       Main::share()->ui_ts->setActive(true);
       Main::share()->ui_lv_up->setActive(true);
     }, 4},
};

class PanelFrames : public ::testing::TestWithParam<std::tuple<PanelCase, ScreenShape>> {};

TEST_P(PanelFrames, HoldTheirPicturesAndLinesInside) {
  const auto& [panel, shape] = GetParam();
  GameRun run({{"first_game", 1}, {"cg_state", 1}, {"game_gk_index", panel.level}}, panel.scene);
  run.steps(1);
  panel.show(run);
  run.frames(1);
  EXPECT_EQ(expectEverySheetHoldsItsParts(run, shape.screen), panel.sheets) << "framed sheets drawn";
}

INSTANTIATE_TEST_SUITE_P(Shown, PanelFrames, ::testing::Combine(::testing::ValuesIn(kPanels), ::testing::ValuesIn(kScreenShapes)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace wl::test
