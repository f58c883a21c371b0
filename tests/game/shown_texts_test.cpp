// Player-facing texts as the screens show them: the lines we corrected, each read where the
// real scene puts it after the steps a player takes, and Chinese punctuation throughout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "battle/game.h"
#include "hub/main.h"
#include "platform/ui.h"
#include "support/battle.h"
#include "title/logo.h"

namespace wl::test {
namespace {

// Builds a GameRun script that opens the story with btn_menu and then clicks the panel `page`
// times. The count starts at zero, so storyPage(7) reaches what the table calls page 8, and
// storyPage(0) stays on the first.
std::string storyPage(int page) {
  std::string script = "frames 1\nclick canvas/btn_menu\n";
  for (int p = 0; p < page; ++p) script += "click canvas/ui_cg\n";
  return script;
}

TEST(ShownTexts, TheCorrectedLinesShowWhereThePlayerReadsThem) {
  const struct {
    const char* where;
    // Preferences stored before the scene starts; an empty list plays as a first-time player.
    GameRun::Saved saved;
    const char* scene;
    std::string script;
    const char* path;
    // Compared as a whole string, so trailing whitespace counts, such as the tab that ends page 9.
    const char* text;
  } cases[] = {
      {"story, page 8", {}, "Title", storyPage(7), "canvas/ui_cg/txt",
       "什么！你说这个雕像的真人被抓走了！我要去救她，快告诉我！"},
      {"story, page 9", {}, "Title", storyPage(8), "canvas/ui_cg/txt", "我亲眼看她被人抓到了姑苏山庄，你要……\t"},
      {"story, last page", {}, "Title", storyPage(11), "canvas/ui_cg/txt", "就是这里！妹妹，等我来救你！"},
      {"level 40, opening line", {{"first_game", 1}, {"game_gk_index", 39}}, "Game", "frames 1", "canvas/ui_talk/txt",
       "我要为包大哥报仇！出招吧！"},
      {"level 30, closing line", {{"first_game", 1}, {"game_gk_index", 29}}, "Game",
       "frames 1\ncall Game:Game.dealTalk_end 2", "canvas/ui_talk/txt", "我包某人，尽力了……"},
      {"level 60, closing line", {{"first_game", 1}, {"game_gk_index", 59}}, "Game",
       "frames 1\ncall Game:Game.dealTalk_end 6", "canvas/ui_talk/txt", "待我调息一下。"},
      {"end panel", {{"first_game", 1}}, "Game", "frames 1\nset Main.game_get_xiuwei 30\ncall Game:Game.dealEnd true",
       "canvas/ui_end/txt_end", "获得修为：60"},
      {"hub, 任脉", {}, "Main", "frames 1\nclick canvas/skill_layer/btn_skill7", "canvas/info_layer/txt_info",
       "提高六脉箭整体攻击力"},
      {"hub, 小肠经 opened", {{"role_skill_unlock6", 1}}, "Main", "frames 1\nclick canvas/skill_layer/btn_skill6",
       "canvas/info_layer/txt_info2", "领悟后：极大提高六脉箭攻速"},
      {"hub, 阴肺经", {}, "Main", "frames 1\nclick canvas/skill_layer/btn_skill1", "canvas/info_layer/txt_info",
       "特点：剑路雄劲，有石破天惊、风雨大至之势"},
      {"hub, 大肠经", {}, "Main", "frames 1\nclick canvas/skill_layer/btn_skill2", "canvas/info_layer/txt_info",
       "特点：巧妙灵活，难以捉摸"},
      {"hub, 心包经", {}, "Main", "frames 1\nclick canvas/skill_layer/btn_skill3", "canvas/info_layer/txt_info",
       "特点：大开大阖，气势雄迈"},
      {"hub, 小肠经", {}, "Main", "frames 1\nclick canvas/skill_layer/btn_skill6", "canvas/info_layer/txt_info",
       "特点：忽来忽去，变化精微"},
      {"hub, a closed meridian", {}, "Main", "frames 1\nclick canvas/skill_layer/btn_skill3", "canvas/info_layer/txt_lv",
       "（未打通）"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    // This static outlives a GameRun, so a value left by an earlier case or test would carry over
    // into the next scene.
    Logo::cg_state = 0;
    GameRun run(c.saved, c.scene);
    run.run(c.script);
    // A hidden panel can hold the right string too, so the object and its parents must be active.
    // A failure here ends the whole test, while a wrong text below lets the remaining cases run.
    ASSERT_TRUE(run.object(c.path).activeInHierarchy());
    EXPECT_EQ(run.get<Text>(c.path).text, c.text);
  }
}

// Decodes UTF-8 so that neighbours can be compared as whole characters, not bytes. The lead byte
// tells how many continuation bytes follow, and each of those adds six bits.
std::u32string codePoints(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // The shifted mask strips the length bits from the lead byte. 修 is E4 BF AE: extra is 2, the
    // mask 0x0F leaves 4, and the two following bytes make it 0x13F, then 0x4FEE.
    char32_t c = extra ? lead & (0x3F >> extra) : lead;
    // The size check keeps a sequence cut off at the end of the string from reading past it.
    for (int k = 1; k <= extra && i + k < s.size(); ++k) c = c << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out += c;
    i += 1 + extra;
  }
  return out;
}

// The second range holds the full-width forms, so a Latin mark next to a full-width one counts as
// a slip too.
bool chinese(char32_t c) { return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }

// A Latin comma, colon, stop mark or bracket beside a Chinese character is a slip: Chinese
// text takes the full-width marks.
bool halfWidthPunctuationInChinese(const std::string& text) {
  const std::u32string s = codePoints(text);
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (std::u32string_view(U",:;!?()").find(s[i]) == std::u32string_view::npos) continue;
    // Only direct neighbours count: in "修为: 60" the colon touches 为 on its left, while in "(未打通)"
    // the opening bracket is caught by the character on its right.
    if ((i > 0 && chinese(s[i - 1])) || (i + 1 < s.size() && chinese(s[i + 1]))) return true;
  }
  return false;
}

// Walks the tree depth first and appends to `out`, whatever the nesting; strings, numbers and
// other plain values end the descent.
void collectTexts(const nlohmann::json& node, std::vector<std::string>& out) {
  if (node.is_object()) {
    // The `contains` check must come first, because indexing a const object with a missing key is
    // undefined.
    if (node.value("type", "") == "Text" && node.contains("text")) out.push_back(node["text"]);
    for (auto& [key, value] : node.items()) collectTexts(value, out);
  } else if (node.is_array()) {
    for (auto& value : node) collectTexts(value, out);
  }
}

TEST(ShownTexts, ChineseTextsUseFullWidthPunctuation) {
  // The checker is tried on known slips and on a correct line first, since one that found nothing
  // would let every text below pass.
  ASSERT_TRUE(halfWidthPunctuationInChinese("获得修为: 60"));
  ASSERT_TRUE(halfWidthPunctuationInChinese("(未打通)"));
  ASSERT_FALSE(halfWidthPunctuationInChinese("修为 +250"));
  std::vector<std::string> texts;
  for (auto& entry : std::filesystem::recursive_directory_iterator(WULIN_ASSETS))
    if (entry.path().extension() == ".json") collectTexts(nlohmann::json::parse(std::ifstream(entry.path())), texts);
  // These lines live in static tables in the code, so the walk over the JSON files does not reach
  // them.
  for (auto* table : {&Logo::CG_INFO}) texts.insert(texts.end(), table->begin(), table->end());
  for (auto* table : {&Game::TALK_INFO_start, &Game::TALK_INFO_end})
    texts.insert(texts.end(), table->begin(), table->end());
  for (auto* table : {&Main::SKILL_NAME, &Main::SKILL_INFO, &Main::SKILL_LING})
    texts.insert(texts.end(), table->begin(), table->end());
  texts.insert(texts.end(), Game::ITEM_NAME.begin(), Game::ITEM_NAME.end());
  texts.insert(texts.end(), Game::ITEM_INFO.begin(), Game::ITEM_INFO.end());
  // Guards against a near-empty collection, which would pass the loop below almost unchecked.
  ASSERT_GT(texts.size(), 60u);
  for (const auto& t : texts) EXPECT_FALSE(halfWidthPunctuationInChinese(t)) << t;
}

}  // namespace
}  // namespace wl::test
