// The skill panel: what it shows for each skill state, what opening and learning cost and
// save, the notices they leave, the selection marks and the hit-point row.
#include <gtest/gtest.h>

#include <optional>

#include "hub/main.h"
#include "hub_run.h"

namespace wl::test {
namespace {

// Selects skills and buys with the hub's own buttons, then compares the panel's texts, the
// notices, the hit-point row and the saved values. One button serves both purchases: it opens a
// closed skill and sells a level of an open one. The helpers below return nullopt for a hidden
// part, so a test states in one value whether something is shown and what it says. Direct calls on
// Main::share() stand in where no button can be clicked. Reads of the store use -1 as fallback,
// which tells a key never written from a saved 0.
const std::string kInfo = "canvas/info_layer/";

// The sprite tells the two purchases apart: btn_open on a closed skill, btn_ling on an open one
// with levels left.
struct Offer {
  std::string sprite, price;
  bool operator==(const Offer&) const = default;
};

// Visibility is asked first, because a hidden button may still hold an old sprite and price.
std::optional<Offer> offer(HubRun& hub) {
  if (!hub.shown("canvas/btn_open")) return std::nullopt;
  return Offer{hub.run.get<Image>("canvas/btn_open").sprite.name, hub.text("canvas/btn_open/txt")};
}
std::optional<std::string> info2(HubRun& hub) {
  if (!hub.shown(kInfo + "txt_info2")) return std::nullopt;
  return hub.text(kInfo + "txt_info2");
}

TEST(HubSkills, FirstLaunchShowsSkillZeroOneHeartAndTheAddButtonAfterIt) {
  HubRun hub;
  EXPECT_EQ(hub.text(kInfo + "txt_lv"), "1级");
  EXPECT_EQ(hub.text(kInfo + "txt_name"), "督脉");
  EXPECT_EQ(hub.text(kInfo + "txt_info"), "督脉是练武的基础，人物血量增加1");
  EXPECT_EQ(info2(hub), std::nullopt);
  EXPECT_EQ(offer(hub), (Offer{"btn_ling", "500"}));
  EXPECT_TRUE(hub.shown("canvas/hp_layer/img0"));
  EXPECT_FALSE(hub.shown("canvas/hp_layer/img1"));
  EXPECT_TRUE(hub.shown("canvas/hp_layer/btn_add"));
  // The add button stands 65 to the right for each heart, here one.
  EXPECT_FLOAT_EQ(hub.run.object("canvas/hp_layer/btn_add").localPosition().x, 65);
}

TEST(HubSkills, ThePanelShowsEachSkillState) {
  // The level shown is the stored one plus one, so 98 reads as 99级, until the top, which reads 满级
  // and takes the button away. The top is 1 for skill 3, 3 for skill 0 and 99 for skill 7. A
  // stored level above the top counts as the top, and a stored flag of 2 counts as open.
  const struct {
    const char* name;
    GameRun::Saved saved;
    int skill;
    std::string level;
    std::optional<std::string> line2;
    std::optional<Offer> button;
  } cases[] = {
      {"closed", {}, 3, "（未打通）", "打通后：六脉箭束增加1", Offer{"btn_open", "200"}},
      {"opened", {{"role_skill_unlock3", 1}}, 3, "1级", "领悟后：提升整体六脉箭暴击能力", Offer{"btn_ling", "500"}},
      {"learned to the top", {{"role_skill_unlock3", 1}, {"role_skill_lv3", 1}}, 3, "满级",
       "领悟后：提升整体六脉箭暴击能力", std::nullopt},
      {"closed, no arrow line", {}, 7, "（未打通）", std::nullopt, Offer{"btn_open", "500"}},
      {"one level below the top", {{"role_skill_unlock7", 1}, {"role_skill_lv7", 98}}, 7, "99级", std::nullopt,
       Offer{"btn_ling", "500"}},
      {"stored level past the top", {{"role_skill_lv0", 7}}, 0, "满级", std::nullopt, std::nullopt},
      {"stored flag other than 1", {{"role_skill_unlock1", 2}}, 1, "1级", "领悟后：提升整体六脉箭射程",
       Offer{"btn_ling", "500"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HubRun hub(c.saved);
    // Skill 0 is already selected when the hub opens, and a selected button cannot be pressed.
    if (c.skill != 0) hub.select(c.skill);
    EXPECT_EQ(hub.text(kInfo + "txt_lv"), c.level);
    EXPECT_EQ(hub.text(kInfo + "txt_name"), Main::SKILL_NAME[c.skill]);
    EXPECT_EQ(info2(hub), c.line2);
    EXPECT_EQ(offer(hub), c.button);
  }
}

TEST(HubSkills, TheNumbersLineShowsWhatTheNextPurchaseChangesInBattle) {
  // Two numbers mean that the next purchase changes the value; a single one means that the top is
  // reached or, for skill 7 while closed, that opening alone changes nothing. Damage is 10 plus 10
  // a level: level 3 shows 40 → 50. With skills 1 and 2 open a volley has 3 arrows, and opening
  // skill 3 makes it 4.
  const struct {
    const char* name;
    GameRun::Saved saved;
    int skill;
    const char* step;
    const char* numbers;
  } cases[] = {
      {"first launch: a heart more", {}, 0, "领悟后：血量上限", "1 → 2"},
      {"hearts at the top", {{"role_skill_lv0", 3}, {"role_max_hp", 4}}, 0, "已满级：血量上限", "4"},
      {"closed: an arrow more", {{"role_skill_unlock1", 1}, {"role_skill_unlock2", 1}}, 3, "打通后：每轮箭数", "3 → 4"},
      {"reach", {{"role_skill_unlock1", 1}}, 1, "领悟后：射程", "5 → 50"},
      {"outright kills learned", {{"role_skill_unlock2", 1}, {"role_skill_lv2", 1}}, 2, "已满级：秒杀几率", "30%"},
      {"critical hits", {{"role_skill_unlock3", 1}}, 3, "领悟后：暴击几率", "0% → 50%"},
      {"explosions", {{"role_skill_unlock4", 1}}, 4, "领悟后：击杀爆炸", "无 → 有"},
      {"volleys", {{"role_skill_unlock6", 1}}, 6, "领悟后：出箭间隔", "0.5秒 → 0.25秒"},
      {"damage, closed", {}, 7, "打通后可领悟：攻击力", "10"},
      {"damage, level 3", {{"role_skill_unlock7", 1}, {"role_skill_lv7", 3}}, 7, "领悟后：攻击力", "40 → 50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HubRun hub(c.saved);
    if (c.skill != 0) hub.select(c.skill);
    EXPECT_EQ(hub.text(kInfo + "effect/txt_step"), c.step);
    EXPECT_EQ(hub.text(kInfo + "effect/txt_value"), c.numbers);
  }
}

TEST(HubSkills, LearningSkillZeroThreeTimesCostsFifteenHundredAndGivesFourHearts) {
  // Exactly three levels at 500 each, so the balance must end at 0.
  HubRun hub({{"total_gold", 1500}});
  for (const char* level : {"2级", "3级", "满级"}) {
    hub.buy();
    EXPECT_EQ(hub.text(kInfo + "txt_lv"), level);
  }
  EXPECT_EQ(offer(hub), std::nullopt);
  EXPECT_EQ(hub.run.prefs().getInt("total_gold", -1), 0);
  EXPECT_EQ(hub.run.prefs().getInt("role_skill_lv0", -1), 3);
  EXPECT_EQ(hub.run.prefs().getInt("role_max_hp", -1), 4);
  EXPECT_EQ(Main::role_hp, 4);
  // The images count from 0: img3 is the fourth heart, and the add button follows at 4 × 65 = 260.
  EXPECT_TRUE(hub.shown("canvas/hp_layer/img3"));
  EXPECT_FALSE(hub.shown("canvas/hp_layer/img4"));
  EXPECT_FLOAT_EQ(hub.run.object("canvas/hp_layer/btn_add").localPosition().x, 260);
  EXPECT_EQ(hub.notices().back(), (Notice{"ts_layer", "督脉 领悟成功"}));
}

TEST(HubSkills, OpeningNeedsTheWholePriceAndAnEqualBalanceIsEnough) {
  HubRun poor({{"total_gold", 199}});
  poor.select(3);
  poor.buy();
  EXPECT_EQ(poor.notices(), (std::vector<Notice>{{"ts_layer2", "修为不足"}}));
  // The whole store is compared: a refused purchase saves nothing and leaves the 199 points.
  EXPECT_EQ(poor.run.prefs().all(), (std::vector<std::pair<std::string, int>>{{"total_gold", 199}}));
  EXPECT_EQ(poor.text(kInfo + "txt_lv"), "（未打通）");

  HubRun exact({{"total_gold", 200}});
  exact.select(3);
  exact.buy();
  EXPECT_EQ(exact.notices(), (std::vector<Notice>{{"ts_layer", "心包经 打通成功"}}));
  EXPECT_EQ(exact.run.prefs().getInt("total_gold", -1), 0);
  EXPECT_EQ(exact.run.prefs().getInt("role_skill_unlock3", -1), 1);
  EXPECT_FALSE(exact.shown("canvas/skill_layer/btn_skill3/img_unlock"));
  EXPECT_EQ(offer(exact), (Offer{"btn_ling", "500"}));
  // The same button now asks 500 for a level, and the balance is 0.
  exact.buy();
  EXPECT_EQ(exact.notices().back(), (Notice{"ts_layer2", "修为不足"}));
  EXPECT_EQ(exact.run.prefs().getInt("role_skill_lv3", -1), -1) << "nothing learned";
}

TEST(HubSkills, SkillSevenLearnsNinetyNineLevelsAndNoMore) {
  // The 700 left over would pay for another level, so only the top can stop a hundredth purchase.
  HubRun hub({{"total_gold", 99 * 500 + 700}, {"role_skill_unlock7", 1}});
  hub.select(7);
  for (int i = 0; i < 98; ++i) hub.buy();
  EXPECT_EQ(hub.text(kInfo + "txt_lv"), "99级");
  hub.buy();
  EXPECT_EQ(hub.text(kInfo + "txt_lv"), "满级");
  EXPECT_EQ(offer(hub), std::nullopt);
  // The button is hidden by now, so the handler is called directly.
  Main::share()->btnOpenSkill();
  EXPECT_EQ(hub.run.prefs().getInt("role_skill_lv7", -1), 99) << "a direct call sells no level past the top";
  EXPECT_EQ(hub.run.prefs().getInt("total_gold", -1), 700);
}

TEST(HubSkills, TheSelectedButtonIsMarkedAndCannotBePressedAgain) {
  // Skill 5 is open from the start, so the purchase below learns a level for 500 and leaves the
  // selection where it was.
  HubRun hub({{"role_skill_unlock5", 1}, {"total_gold", 1000}});
  hub.select(5);
  hub.buy();
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const std::string button = "canvas/skill_layer/btn_skill" + std::to_string(i);
    EXPECT_EQ(hub.shown(button + "/img_sel"), i == 5);
    EXPECT_EQ(hub.run.get<Button>(button).interactable, i != 5);
    // The img_unlock mark sits on closed skills; 0 is open by rule and 5 by its saved flag.
    EXPECT_EQ(hub.shown(button + "/img_unlock"), i != 0 && i != 5);
  }
  hub.select(2);
  EXPECT_FALSE(hub.shown("canvas/skill_layer/btn_skill5/img_sel"));
  EXPECT_TRUE(hub.shown("canvas/skill_layer/btn_skill2/img_sel"));
}

TEST(HubSkills, ASelectionOutsideTheEightSkillsDoesNothing) {
  // Enough points for a purchase, so an unchanged balance cannot be due to a shortage.
  HubRun hub({{"total_gold", 5000}});
  hub.select(2);
  for (int index : {-1, 8, 1000}) {
    SCOPED_TRACE(index);
    Main::share()->btnSkill_press(index);
    EXPECT_EQ(Main::share()->select_skill_index, 2);
    // The press handler refuses the index, so the field is set behind its back: buying and
    // redrawing must each withstand a bad index, and the panel keeps the name of skill 2.
    hub.run.run("set Main:Main.select_skill_index " + std::to_string(index) +
                "\ncall Main:Main.btnOpenSkill\ncall Main:Main.refrushSkill");
    EXPECT_EQ(hub.run.prefs().getInt("total_gold", -1), 5000);
    EXPECT_EQ(hub.text(kInfo + "txt_name"), "大肠经");
    // Puts the selection back, as the next round expects to find 2.
    hub.run.run("set Main:Main.select_skill_index 2");
  }
}

TEST(HubSkills, TheHitPointRowHasNinePlaces) {
  // The add button's x is 65 times the hearts shown: 9 × 65 = 585. It is hidden at 5 free adds but
  // still shown at 4, and its place is updated even while hidden, as the 390 for 6 hearts shows.
  const struct {
    int maxHp, freeAdd, hearts;
    bool addShown;
    float addX;
  } cases[] = {
      {1, 0, 1, true, 65},  {4, 2, 4, true, 260}, {9, 4, 9, true, 585},
      {12, 0, 9, true, 585}, {6, 5, 6, false, 390}, {0, 0, 1, true, 65},  // stored 12 and 0 load as 9 and 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maxHp);
    HubRun hub({{"role_max_hp", c.maxHp}, {"hp_free_add", c.freeAdd}});
    for (int i = 0; i < 9; ++i) EXPECT_EQ(hub.shown("canvas/hp_layer/img" + std::to_string(i)), i < c.hearts) << i;
    EXPECT_EQ(hub.shown("canvas/hp_layer/btn_add"), c.addShown);
    EXPECT_FLOAT_EQ(hub.run.object("canvas/hp_layer/btn_add").localPosition().x, c.addX);
  }
}

TEST(HubSkills, AddingHitPointsRefillsSavesAndRedrawsTheRow) {
  HubRun hub({{"role_max_hp", 2}});
  // One below the maximum, to tell a refill from a plain addition: adding 1 would give 2, while
  // the refill to the new maximum gives 3.
  Main::role_hp = 1;
  Main::share()->addMaxHp(1);
  EXPECT_EQ(Main::role_hp, 3);
  EXPECT_EQ(hub.run.prefs().getInt("role_max_hp", -1), 3);
  EXPECT_TRUE(hub.shown("canvas/hp_layer/img2"));
  EXPECT_FLOAT_EQ(hub.run.object("canvas/hp_layer/btn_add").localPosition().x, 195);
}

}  // namespace
}  // namespace wl::test
