/*
 * Chooses the player's input once per frame by reading the scene and pressing controls or dragging
 * the joystick. beforeFrame() is the entry: it deals with an advertisement first, then hands over
 * to the title, hub or battle routine according to the scene. Most presses go through pressSoon(),
 * whose waitFrames_ counter is shared by the screens. A battle without progress fills stuck_,
 * which stops further play and makes finished() true.
 */
#include "autoplay/autoplay.h"

#include <sstream>

#include "autoplay/game_names.h"
#include "engine/game_input.h"
#include "engine/json.h"
#include "platform/joystick.h"
#include "platform/saturating.h"

namespace wl {

namespace {

using namespace game_names;

/// A static field of the hub's controller, keyed as the dump keys it.
std::string hubGlobal(const char* field) {
  std::string key = kHub;
  return key.append(".").append(field);
}

constexpr int kReadFrames = 20;      // frames a screen is looked at before it is answered
constexpr double kStuckSeconds = 180;  // game time without a kill or a hit before giving up on a battle

struct Purchase {
  int skill;
  bool open;  // open the skill, else learn its next level
};
// Every arrow first (cheapest openings), then hearts, then the powers, then damage level
// after level (the last entry is bought again while its skill can still grow).
constexpr Purchase kShoppingList[] = {
    {1, true},  {2, true},  {3, true},  {4, true},  {5, true},  {6, true},  {0, false}, {1, false},
    {6, false}, {0, false}, {3, false}, {2, false}, {0, false}, {4, false}, {5, false}, {7, true},
    {7, false}};

int intOf(const Json& j, int fallback = 0) { return j.is_number() ? j.get<int>() : fallback; }
// A missing list or an index past its end reads as 0, so an absent unlock list means that no skill
// is open.
int element(const Json& list, int i) { return list.is_array() && i < static_cast<int>(list.size()) ? intOf(list[i]) : 0; }

}  // namespace

void Autoplay::setEnabled(bool on) {
  enabled_ = on;
  // Lets go of the stick so that a drag does not outlast the autoplay.
  if (!on)
    if (Joystick* j = engine_.joystick()) engine_.input().release(*j);
}

SceneObject* Autoplay::battle() const {
  return engine_.sceneName() == kBattleScene ? scene_.withComponent(kBattle) : nullptr;
}

bool Autoplay::endPanelShown() const {
  SceneObject* game = battle();
  SceneObject* panel = game ? scene_.referenced(*game, kBattle, "ui_end") : nullptr;
  return panel && panel->activeSelf();
}

std::string Autoplay::battleOutcome() const {
  SceneObject* game = battle();
  if (!game || !endPanelShown()) return "";
  SceneObject* panel = scene_.referenced(*game, kBattle, "ui_end");
  const bool won = scene_.field(*game, kBattle, "is_win") == true;
  return std::string(won ? "won" : "lost") + ", " + scene_.text(panel->findChild("txt_end"));
}

// Giving up counts as finished too. Otherwise the hub must be the current scene with no switch
// pending, so the last battle's points press alone is not enough.
bool Autoplay::finished() const {
  return !stuck_.empty() ||
         (battlesPlayed_ >= battlesWanted_ && engine_.sceneName() == kHubScene && !engine_.sceneSwitchPending());
}

std::string Autoplay::standing() const {
  const Json unlock = scene_.global(hubGlobal("role_skill_unlock"));
  int open = 0;
  for (int i = 0; i < 8; ++i) open += element(unlock, i) != 0;
  std::ostringstream out;
  out << "next level " << addSat(intOf(scene_.global(hubGlobal("game_gk_index"))), 1) << ", "
      << intOf(scene_.global(hubGlobal("total_gold"))) << " 修为, " << intOf(scene_.global(hubGlobal("role_max_hp")))
      << " heart(s), " << open << " of 8 skills open";
  return out.str();
}

// The first 19 calls only count and the 20th presses, then counting starts again. A null button
// leaves the count untouched. True means the press was made, not that the control accepted it,
// since the result of press() is dropped.
bool Autoplay::pressSoon(SceneObject* button) {
  if (!button || ++waitFrames_ < kReadFrames) return false;
  waitFrames_ = 0;
  std::string why;
  engine_.input().press(*button, why);
  return true;
}

// Returns true for as long as an advertisement is up, including the frame that ends it, so
// beforeFrame() touches nothing else meanwhile. Until it has been watched, this only waits.
bool Autoplay::answerAd() {
  ads::AdScreen& screen = ads_.screen();
  if (!screen.busy()) return false;
  if (screen.watched()) {
    std::string why;
    if (screen.kind() == ads::AdScreen::Kind::Video) screen.finish(why);
    else screen.close(why);
  }
  return true;
}

bool Autoplay::videosOffered() const { return battlesWanted_ > 0 && ads_.settings().fillRate > 0; }

bool Autoplay::beforeFrame() {
  if (!enabled_ || !stuck_.empty() || engine_.sceneSwitchPending() || answerAd()) return true;
  const std::string& scene = engine_.sceneName();
  // Leaving a scene clears its flags, so the next visit may ask for its videos again.
  if (scene != kHubScene) askedHpVideo_ = askedPointsVideo_ = false;
  if (scene != kBattleScene) {
    askedBonusVideo_ = false;
    // With -1 stored, the next battle's first kill count of 0 or more differs from it, which
    // watchProgress() takes as progress and so restarts its timer.
    lastKills_ = lastHp_ = -1;
  }
  if (SceneObject* game = battle()) playBattle(*game);
  else if (scene == kHubScene) playHub();
  else if (scene == engine_.project().start_scene) playTitle();
  return true;
}

void Autoplay::playTitle() {
  SceneObject* logo = scene_.withComponent(kTitle);
  if (!logo) return;
  SceneObject* story = scene_.referenced(*logo, kTitle, "ui_cg");
  pressSoon(visible(story) ? story : scene_.referenced(*logo, kTitle, "btn_menu"));
}

// Works down a fixed priority: notices, purchases, videos, then the next battle. Each step that
// finds something to do returns, so at most one control is pressed per frame, and the scene is
// read afresh on the next.
void Autoplay::playHub() {
  SceneObject* hub = scene_.withComponent(kHub);
  if (!hub) return;
  // Read and close whatever notice is on top first.
  if (SceneObject* layer = scene_.referenced(*hub, kHub, "other_layer")) {
    const auto notices = scene_.children(*layer);
    if (!notices.empty()) {
      pressSoon(notices.back()->findChild("btn_close"));
      return;
    }
  }
  if (SceneObject* notice = scene_.referenced(*hub, kHub, "ui_ts"); notice && notice->activeSelf()) {
    pressSoon(notice->findChild("btn_close"));
    return;
  }
  const Json unlock = scene_.global(hubGlobal("role_skill_unlock")), level = scene_.global(hubGlobal("role_skill_lv"));
  const Json maxLevel = scene_.global(hubGlobal("SKILL_MAX_LV")), skillButtons = scene_.field(*hub, kHub, "btnSkill");
  const int gold = intOf(scene_.global(hubGlobal("total_gold")));
  for (const Purchase& p : kShoppingList) {
    const bool opened = element(unlock, p.skill) != 0;
    // Skips openings already made and level purchases for skills still closed. With skill 0
    // closed, {0, false} is passed over; with skill 1 open, {1, true} is.
    if (p.open == opened) continue;
    if (!p.open && element(level, p.skill) >= element(maxLevel, p.skill)) continue;
    // Buying takes two presses: one selects the skill, and a later frame, seeing it selected, goes
    // on to the offer.
    if (intOf(scene_.field(*hub, kHub, "select_skill_index")) != p.skill) {
      if (skillButtons.is_array()) pressSoon(scene_.at(skillButtons[p.skill].get<std::string>()));
      return;
    }
    // The selected skill's offer shows its price on the purchase control.
    SceneObject* buy = scene_.referenced(*hub, kHub, "btn_open");
    if (!visible(buy)) continue;
    const std::string price = scene_.text(buy->findChild("txt"));
    // Leaves the list but not the method, so videos and the next battle can still bring in points.
    // With 120 points and a price of 150, nothing later in the list is tried.
    if (price.empty() || gold < std::stoi(price)) break;  // save up for it rather than buying out of order
    pressSoon(buy);
    return;
  }
  if (videosOffered()) {
    SceneObject* hearts = scene_.referenced(*hub, kHub, "hp_layer");
    SceneObject* addHeart = hearts ? hearts->findChild("btn_add") : nullptr;
    if (!askedHpVideo_ && visible(addHeart)) {
      // The flag stays false until the press is made. Returning meanwhile keeps the start button
      // from being pressed while the wait is counted.
      askedHpVideo_ = pressSoon(addHeart);
      return;
    }
    if (!askedPointsVideo_)
      if (SceneObject* video = scene_.activeButton("btnVideo", 1)) {
        askedPointsVideo_ = pressSoon(video);
        return;
      }
  }
  if (battlesPlayed_ < battlesWanted_) pressSoon(scene_.activeButton("btnStart"));
}

// A change in either kills or hit points restarts the timer, so a hero who is only being hurt is
// not stuck. The time added is the engine's frame time, not the wall clock's.
void Autoplay::watchProgress(SceneObject& game) {
  const long kills = intOf(scene_.field(game, kBattle, "game_kill_num"));
  const long hp = intOf(scene_.global(hubGlobal("role_hp")));
  if (kills != lastKills_ || hp != lastHp_) {
    lastKills_ = kills;
    lastHp_ = hp;
    sinceProgress_ = 0;
    return;
  }
  sinceProgress_ += engine_.deltaTime();
  if (sinceProgress_ < kStuckSeconds) return;
  std::ostringstream why;
  why << "the battle of level " << addSat(intOf(scene_.global(hubGlobal("game_gk_index"))), 1) << " made no progress for "
      << kStuckSeconds << " s of game time (" << kills << " kills); enemies at";
  if (SceneObject* sprites = scene_.referenced(game, kBattle, "sp_layer"))
    for (SceneObject* child : scene_.children(*sprites))
      if (child->tag() == kEnemyTag) {
        const Vec3 p = positionOf(*child);
        why << " (" << p.x << ", " << p.y << ")";
      }
  if (SceneObject* hero = scene_.referenced(game, kBattle, "sp_role")) {
    const Vec3 p = positionOf(*hero);
    why << "; the hero at (" << p.x << ", " << p.y << ")";
  }
  // From the next frame on, this text makes beforeFrame() return early, so the stick must be
  // released here or nothing later in the autoplay's battle code would do it.
  stuck_ = why.str();
  if (Joystick* stick = engine_.joystick()) engine_.input().release(*stick);
}

// The end panel comes first, then dialogs, then movement. Frames spent on either of the first two
// never reach watchProgress(), so they do not count towards giving up.
void Autoplay::playBattle(SceneObject& game) {
  SceneObject* panel = scene_.referenced(game, kBattle, "ui_end");
  if (panel && panel->activeSelf()) {
    // Taking the points and going on belongs to the whole-game play; a single battle stops here.
    if (battlesPlayed_ < battlesWanted_) {
      SceneObject* bonus = panel->findChild("btn_video");
      if (videosOffered() && !askedBonusVideo_ && visible(bonus)) {
        askedBonusVideo_ = pressSoon(bonus);
        return;
      }
      // Repeats the wait of pressSoon() because the result of press() matters here: only an
      // accepted press counts the battle as played. A refused one is tried again after another 20
      // frames.
      if (++waitFrames_ < kReadFrames) return;
      waitFrames_ = 0;
      std::string why;
      if (SceneObject* ok = panel->findChild("btn_ok"); ok && engine_.input().press(*ok, why)) ++battlesPlayed_;
    }
    return;
  }
  for (const char* dialog : {"ui_teach", "ui_talk"})
    if (SceneObject* d = scene_.referenced(game, kBattle, dialog); d && d->activeSelf()) {
      pressSoon(d->findChild("btn_close"));
      return;
    }
  watchProgress(game);
  Joystick* stick = engine_.joystick();
  SceneObject* hero = scene_.referenced(game, kBattle, "sp_role");
  // watchProgress() may have just given up and released the stick; without the stuck_ test this
  // frame would drag it again.
  if (!stick || !hero || !stuck_.empty()) return;
  if (plannedFor_ != &game) {
    plannedFor_ = &game;
    planner_.reset();
  }
  const BattleView view = threats_.read(game);
  const Vec2 want = planner_.steer(view);
  // A wish shorter than 0.001 means standing still, so a held stick is released rather than
  // dragged by almost nothing.
  if (length(want) < 1e-3f) {
    if (stick->dragged()) engine_.input().release(*stick);
    return;
  }
  engine_.input().drag(*stick, want.x, want.y);
}

}  // namespace wl
