#include "game/autoplay.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "backends/offline_ads/offline_ads.h"
#include "battle/game.h"
#include "enemies/bullet_enemy.h"
#include "enemies/enemy.h"
#include "hub/main.h"
#include "platform/joystick.h"
#include "platform/ui.h"
#include "title/logo.h"

namespace wl {

namespace {
constexpr float kDanger = 1.4f;     // closer than this, step away
constexpr float kSafe = 1.7f;       // farther than this, stand and shoot again
constexpr float kShotDanger = 1.4f; // enemy projectiles this close are dodged
constexpr float kMinX = -3.5f, kMaxX = 3.5f, kMinY = -5.7f, kMaxY = 1.3f;
constexpr int kReadFrames = 20;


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
}  // namespace

void Autoplay::setEnabled(bool on) {
  enabled_ = on;
  if (!on)
    if (Joystick* j = engine_.joystick()) j->release();
}

bool Autoplay::endPanelShown() const {
  Game* game = Game::share();
  return game && game->ui_end && !game->ui_end->destroyed() && game->ui_end->activeSelf();
}

SceneObject* Autoplay::activeButton(const std::string& handler, int arg) const {
  for (SceneObject* o : engine_.objectsInOrder())
    if (auto* b = o->get<Button>(); b && b->handler == handler && (arg < 0 || b->arg == arg) &&
                                     o->activeInHierarchy() && !o->destroyed())
      return o;
  return nullptr;
}

bool Autoplay::finished() const {
  return battlesPlayed_ >= battlesWanted_ && engine_.sceneName() == "Main" && !engine_.sceneSwitchPending();
}

bool Autoplay::pressSoon(SceneObject& button) {
  if (++waitFrames_ < kReadFrames) return false;
  waitFrames_ = 0;
  std::string why;
  engine_.press(button, why);
  return true;
}

Vec2 Autoplay::steer(Vec3 hero) {
  Game& game = *Game::share();
  std::vector<Vec2> threats;
  float nearest = 1e9f;
  // The hero shoots by a distance that counts height twice over (depth follows height).
  float nearestShot = 1e9f;
  Vec2 towardShot{};
  for (auto& child : game.sp_layer->children()) {
    if (child->destroyed()) continue;
    const Vec3 p = child->position();
    const Vec2 to{p.x - hero.x, p.y - hero.y};
    if (auto* e = child->get<Enemy>(); e && e->enemy_hp > 0) {
      threats.push_back({p.x, p.y});
      nearest = std::min(nearest, length(to));
      const float shot = std::sqrt(to.x * to.x + 2 * to.y * to.y);
      if (shot < nearestShot) {
        nearestShot = shot;
        towardShot = to;
      }
    } else if (child->get<BulletEnemy>() && length(to) < kShotDanger) {
      threats.push_back({p.x, p.y});
      nearest = std::min(nearest, kDanger * 0.9f);
    }
  }
  fleeing_ = fleeing_ ? nearest < kSafe : nearest < kDanger;
  if (fleeing_) {
    // Of sixteen headings, take the one whose point a second's walk ahead is farthest from
    // every threat and not against a wall, preferring to keep the current heading.
    Vec2 best{};
    float bestScore = -1e9f;
    for (int k = 0; k < 16; ++k) {
      const float a = static_cast<float>(k) * 3.14159265f / 8;
      const Vec2 dir{std::cos(a), std::sin(a)};
      float score = 1e9f;
      for (float reach : {0.5f, 1.2f}) {
        const Vec2 at{hero.x + dir.x * reach, hero.y + dir.y * reach};
        float pressure = 0;
        for (const Vec2& t : threats) {
          const float d = length({at.x - t.x, at.y - t.y});
          score = std::min(score, d);
          pressure += 1 / (d * d + 0.1f);
        }
        score -= 0.15f * pressure;
        const float wall = std::min({at.x - kMinX, kMaxX - at.x, at.y - kMinY, kMaxY - at.y});
        if (wall < 0.8f) score -= (0.8f - wall) * 3;
      }
      score += 0.15f * (dir.x * heading_.x + dir.y * heading_.y);
      if (score > bestScore) {
        bestScore = score;
        best = dir;
      }
    }
    heading_ = best;
    return best;
  }
  // Safe: fetch a pickup only when no enemy is near enough to catch the hero on the way.
  SceneObject* pickup = nullptr;
  float pickupDistance = 1e9f;
  for (auto& child : game.map_layer->children()) {
    if (child->destroyed()) continue;
    const Vec3 p = child->position();
    if (const float d = length({p.x - hero.x, p.y - hero.y}); d < pickupDistance) {
      pickupDistance = d;
      pickup = child.get();
    }
  }
  if (pickup && nearest > 2 * kSafe && pickupDistance > 0.1f) {
    const Vec3 p = pickup->position();
    return {p.x - hero.x, p.y - hero.y};
  }
  // Nothing in reach: close in until the nearest enemy is, since idle enemies wait unseen.
  if (nearestShot < 1e9f && nearestShot > static_cast<float>(Game::level_shoot_dis) - 0.6f) return towardShot;
  return {};
}

bool Autoplay::answerAd() {
  ads::AdScreen& screen = engine_.ads().screen();
  if (!screen.busy()) return false;
  if (screen.watched()) {
    std::string why;
    if (screen.kind() == ads::AdScreen::Kind::Video) screen.finish(why);
    else screen.close(why);
  }
  return true;
}

bool Autoplay::videosOffered() { return battlesWanted_ > 0 && engine_.ads().settings().fillRate > 0; }

void Autoplay::beforeFrame() {
  if (!enabled_ || engine_.sceneSwitchPending() || answerAd()) return;
  const std::string& scene = engine_.sceneName();
  if (scene != "Main") askedHpVideo_ = askedPointsVideo_ = false;
  if (scene != "Game") askedBonusVideo_ = false;
  if (scene == "Game") playBattle();
  else if (scene == "Main") playHub();
  else if (scene == engine_.project().start_scene) playTitle();
}

void Autoplay::playTitle() {
  for (SceneObject* root : sceneRoots())
    if (auto* logo = root->get<Logo>()) {
      pressSoon(logo->ui_cg->activeInHierarchy() ? *logo->ui_cg : *logo->btn_menu);
      return;
    }
}

void Autoplay::playHub() {
  Main* hub = Main::share();
  if (!hub) return;
  // Read and close whatever notice is on top first.
  const auto& notices = hub->other_layer->children();
  if (!notices.empty()) {
    if (SceneObject* close = notices.back()->findChild("btn_close")) pressSoon(*close);
    return;
  }
  if (hub->ui_ts->activeSelf()) { pressSoon(hub->ui_ts->child("btn_close")); return; }
  for (const Purchase& p : kShoppingList) {
    const bool opened = Main::role_skill_unlock[p.skill] == 1;
    if (p.open == opened) continue;
    if (!p.open && Main::role_skill_lv[p.skill] >= Main::SKILL_MAX_LV[p.skill]) continue;
    const int price = p.open ? Main::OPEN_NEED[p.skill] : 500;
    if (Main::total_gold < price) break;  // save up for it rather than buying out of order
    if (hub->select_skill_index != p.skill) pressSoon(*hub->btnSkill[p.skill]);
    else pressSoon(*hub->btn_open);
    return;
  }
  if (videosOffered()) {
    if (!askedHpVideo_ && Main::hp_free_add < 5 && hub->hp_layer->child("btn_add").activeInHierarchy()) {
      askedHpVideo_ = pressSoon(hub->hp_layer->child("btn_add"));
      return;
    }
    if (!askedPointsVideo_) {
      if (SceneObject* video = activeButton("btnVideo", 1)) {
        askedPointsVideo_ = pressSoon(*video);
        return;
      }
    }
  }
  if (battlesPlayed_ < battlesWanted_)
    if (SceneObject* start = activeButton("btnStart")) pressSoon(*start);
}

void Autoplay::playBattle() {
  Game* game = Game::share();
  if (!game) return;
  if (endPanelShown()) {
    // Taking the points and going on belongs to the whole-game play; a single battle stops here.
    if (battlesPlayed_ < battlesWanted_) {
      SceneObject& bonus = game->ui_end->child("btn_video");
      if (videosOffered() && !askedBonusVideo_ && bonus.activeInHierarchy()) {
        askedBonusVideo_ = pressSoon(bonus);
        return;
      }
      if (++waitFrames_ < kReadFrames) return;
      waitFrames_ = 0;
      std::string why;
      if (engine_.press(game->ui_end->child("btn_ok"), why)) ++battlesPlayed_;
    }
    return;
  }
  if (game->ui_teach->activeSelf()) { pressSoon(game->ui_teach->child("btn_close")); return; }
  if (game->ui_talk->activeSelf()) { pressSoon(game->ui_talk->child("btn_close")); return; }
  Joystick* stick = engine_.joystick();
  if (!stick) return;
  const Vec2 want = steer(game->sp_role->position());
  const float size = length(want);
  if (size < 1e-3f) {
    if (stick->dragged()) stick->release();
    return;
  }
  stick->drag(want.x / size, want.y / size);
}

}  // namespace wl
