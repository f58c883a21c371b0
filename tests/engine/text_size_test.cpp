// No text a player meets is smaller than 24 canvas pixels, 13 CSS pixels on a 390-pixel-wide
// phone: every text of the scenes and templates as the data gives it, and every text drawn on
// the screens a game goes through, on every screen shape, the advertisement included.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/ad_overlay.h"
#include "engine/draw_list.h"
#include "engine/json.h"
#include "support/battle.h"
#include "support/screens.h"

namespace wl::test {
namespace {

constexpr float kSmallestText = 24;

/// Every Text of an object tree of a scene or template file, at the scale the data gives it.
void dataTexts(const Json& o, float scale, const std::string& path, std::vector<std::pair<std::string, float>>& out) {
  if (o.contains("scale")) scale *= std::fabs(o["scale"][1].get<float>());
  const std::string here = path + "/" + o.value("name", "");
  for (const Json& c : o.value("components", Json::array()))
    if (c.value("type", "") == "Text") out.emplace_back(here, c.value("size", 32) * scale);
  for (const Json& child : o.value("children", Json::array())) dataTexts(child, scale, here, out);
}

TEST(TextSize, EveryTextOfTheScenesAndTemplatesIsAtLeast24PixelsTall) {
  std::vector<std::pair<std::string, float>> texts;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(WULIN_ASSETS)) {
    const auto& file = entry.path();
    if (file.extension() != ".json" || (file.parent_path().filename() != "scenes" && file.parent_path().filename() != "Pre"))
      continue;
    std::ifstream in(file);
    const Json j = Json::parse(in);
    for (const Json& o : j.contains("objects") ? j["objects"] : Json::array({j}))
      dataTexts(o, 1, file.filename().string(), texts);
  }
  ASSERT_GT(texts.size(), 50u);
  for (const auto& [path, size] : texts) EXPECT_GE(size, kSmallestText) << path;
}

/// The line height of every text item of the frame, on the canvas.
void expectReadable(const DrawList& frame, const std::string& where) {
  int texts = 0;
  for (const DrawItem& d : frame.items) {
    if (d.kind != DrawItem::Kind::Text) continue;
    ++texts;
    const float height = d.size * std::hypot(d.transform.c, d.transform.d);
    EXPECT_GE(height, kSmallestText - 0.01f) << where << ": \"" << d.name << "\"";
  }
  EXPECT_GT(texts, 0) << where;
}

struct Moment {
  const char* name;
  const char* scene;
  std::vector<std::pair<const char*, int>> saved;
  std::function<void(GameRun&)> reach;  ///< plays up to the moment
};

const std::vector<Moment>& moments() {
  static const std::vector<Moment> all{
      {"TheTitle", "Title", {}, [](GameRun& r) { r.frames(2); }},
      {"AStoryPage", "Title", {}, [](GameRun& r) { r.run("frames 2\nclick canvas/btn_menu\nclick canvas/ui_cg\nframes 2"); }},
      {"TheHubWithAClosedSkill", "Main", {{"cg_state", 1}},
       [](GameRun& r) { r.run("frames 2\nclick canvas/skill_layer/btn_skill3\nframes 2"); }},
      {"TheHubWithASkillAtItsTop", "Main", {{"role_skill_lv0", 3}, {"total_gold", 600}},
       [](GameRun& r) { r.run("frames 2\nclick canvas/skill_layer/btn_skill7\nframes 2"); }},
      {"TheHubsNoticeOfTooFewPoints", "Main", {{"total_gold", 10}},
       [](GameRun& r) { r.run("frames 2\nclick canvas/skill_layer/btn_skill3\nclick canvas/btn_open\nframes 2"); }},
      {"TheHubsNoticeOfAPurchase", "Main", {{"total_gold", 1000}},
       [](GameRun& r) { r.run("frames 2\nclick canvas/btn_open\nframes 2"); }},
      {"TheTutorial", "Game", {}, [](GameRun& r) { r.frames(2); }},
      {"ABattleWithItsFloatingNumbers", "Game", {{"first_game", 1}, {"role_skill_unlock1", 1}, {"role_skill_lv1", 1}},
       [](GameRun& r) {
         // The hero stands and fires at the first enemies to come in reach, until a number shows.
         auto numbers = [&] {
           for (SceneObject* o : r.engine().objectsInOrder())
             if (o->name().rfind("up_txt", 0) == 0 && !o->destroyed()) return true;
           return false;
         };
         for (int i = 0; i < 1200 && !numbers(); ++i) r.frames(1);
         ASSERT_TRUE(numbers());
       }},
      {"ABossAndItsLine", "Game", {{"first_game", 1}, {"game_gk_index", 9}}, [](GameRun& r) { r.frames(2); }},
      {"TheSettingsPanel", "Game", {{"first_game", 1}}, [](GameRun& r) { r.run("frames 2\nclick canvas/ui_layer/btn_set\nframes 2"); }},
      {"TheEndPanelAfterADefeat", "Game", {{"first_game", 1}}, [](GameRun& r) {
         r.frames(2);
         r.run("call Game:Game.dealEnd false\nframes 2");
       }},
      {"TheEndPanelAfterAVictoryWithItsAdvertisement", "Game", {{"first_game", 1}}, [](GameRun& r) {
         r.run("seconds 3\ncall Game:Game.dealEnd true\nframes 2");  // once the interstitial has loaded
         ASSERT_TRUE(r.ads().screen().busy()) << "the interstitial is up";
       }},
  };
  return all;
}

class ReadableText : public ::testing::TestWithParam<std::tuple<std::size_t, ScreenShape>> {};

TEST_P(ReadableText, EveryTextDrawnIsAtLeast24PixelsTall) {
  const Moment& m = moments()[std::get<0>(GetParam())];
  const Screen& screen = std::get<1>(GetParam()).screen;
  auto store = std::make_unique<MemoryPreferenceStore>();
  for (const auto& [key, value] : m.saved) store->setInt(key, value);
  GameRun run(std::move(store), m.scene);
  m.reach(run);
  DrawList frame = buildDrawList(run.engine(), {}, screen);
  ads::drawAd(run.ads().screen(), frame);
  expectReadable(frame, m.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, ReadableText,
                         ::testing::Combine(::testing::Range<std::size_t>(0, moments().size()), ::testing::ValuesIn(kScreenShapes)),
                         [](const auto& info) {
                           return std::string(moments()[std::get<0>(info.param)].name) + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace wl::test
