/*
 * Drives one enemy or boss from spawn to removal. Each fixed step checks in order for dying, zero
 * hit points and hit stun, and only then chases the hero and burns. beAttack and burning lower
 * enemy_hp without removing anything; the next step that finds it at zero starts a short dying
 * time, after which die() settles the counters, rewards and effects. Animations go through
 * enemyAct, and their completion events come back to OnAnimationEvent, which releases an attack or
 * hurt state and, for a shooting boss, fires the shot.
 */
#include "enemies/enemy.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/angles.h"
#include "battle/game.h"
#include "enemies/bullet_enemy.h"
#include "hub/main.h"
#include "platform/impact.h"
#include "platform/registry.h"
#include "platform/saturating.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "shots/bomb.h"

namespace wl {

namespace {
constexpr float kHitStun = 0.5f;
constexpr float kKnockBack = 150;
constexpr float kStopDistance = 1.0f;
constexpr float kDyingTime = 0.3f;
constexpr int kBombChance = 30;
constexpr float kBurnPeriod = 1.0f;
constexpr int kKillsPerItem = 10;
constexpr int kMaxAddEnemy = 10;

struct Shot {
  const char* templ;
  float force;
};
// By shot type from Enemy::kFirstShot, one for each shooting kind.
constexpr std::array<Shot, Enemy::kLastShooter - Enemy::kFirstShooter + 1> kShots{
    {{"Pre/bullet_e0", 300}, {"Pre/bullet_e1", 300}, {"Pre/bullet_e2", 400}, {"Pre/bullet_e3", 400}}};
constexpr float kShotLife = 2.0f;
constexpr float kBossScale = 0.8f, kOtherScale = 0.4f;

const Enemy::WaveKind* waveKind(int kind) {
  for (const Enemy::WaveKind& w : Enemy::kWaveKinds)
    if (w.kind == kind) return &w;
  return nullptr;
}
bool shooter(int kind) { return kind >= Enemy::kFirstShooter && kind <= Enemy::kLastShooter; }
bool pushesWhileChasing(int kind) { return waveKind(kind) || shooter(kind); }

}  // namespace

void Enemy::describe(ClassBinder<Enemy>& c) {
  c.field("sp_efx", &Enemy::sp_efx)
      .field("rigid_body", &Enemy::rigid_body)
      .field("enemy_index", &Enemy::enemy_index)
      .field("act_index", &Enemy::act_index)
      .field("sp_angle", &Enemy::sp_angle)
      .field("in_dead", &Enemy::in_dead)
      .field("dead_time", &Enemy::dead_time)
      .field("can_atk", &Enemy::can_atk)
      .field("atk_ing", &Enemy::atk_ing)
      .field("is_atk_role", &Enemy::is_atk_role)
      .field("in_watch_wide", &Enemy::in_watch_wide)
      .field("atk_delay", &Enemy::atk_delay)
      .field("be_hiting", &Enemy::be_hiting)
      .field("hiting_time", &Enemy::hiting_time)
      .field("is_right", &Enemy::is_right)
      .field("is_boss", &Enemy::is_boss)
      .field("in_fire", &Enemy::in_fire)
      .field("fire_time", &Enemy::fire_time)
      .field("is_can_bomb", &Enemy::is_can_bomb)
      .field("move_speed", &Enemy::move_speed)
      .field("enemy_hp", &Enemy::enemy_hp)
      .field("enemy_max_hp", &Enemy::enemy_max_hp)
      .field("enemy_atk", &Enemy::enemy_atk)
      .field("enemy_scale", &Enemy::enemy_scale)
      .op("initEnemy", &Enemy::initEnemy)
      .op("enemyAct", &Enemy::enemyAct)
      .op("enemyInDu", &Enemy::enemyInDu)
      .op("addBulletEnemy", &Enemy::addBulletEnemy);
}

void Enemy::awake() {
  const WaveKind* wave = waveKind(enemy_index);
  enemy_scale = is_boss ? kBossScale : wave ? wave->scale : kOtherScale;
  is_right = randomRange(0, 100) >= 50;
  object().setLocalScale({is_right ? -enemy_scale : enemy_scale, enemy_scale, 1});
  in_fire = false;
  fire_time = 0;
  is_can_bomb = false;
}

// A kind that is neither a wave kind nor a shooter keeps the move_speed it already has.
void Enemy::initEnemy() {
  // A shooter pushes harder the later its kind: 5 to 8.
  if (waveKind(enemy_index)) move_speed = randomRange(3.0f, 4.0f);
  else if (shooter(enemy_index)) move_speed = static_cast<float>(5 + enemy_index - kFirstShooter);
}

void Enemy::start() {
  is_right = in_dead = is_atk_role = in_watch_wide = can_atk = atk_ing = false;
  act_index = -1;
  atk_delay = 0.5f;
  enemyAct(kIdle);
  enemy_atk = 1;
  const float perLevel = is_boss ? 50.f : 5.f;
  // Level index 4 gives an ordinary enemy 25 hit points; index 9 gives a boss 500.
  enemy_hp = enemy_max_hp = static_cast<float>(addSat(Main::game_gk_index, 1)) * perLevel;
}

void Enemy::fixedUpdate() {
  const float dt = fixedDeltaTime();
  Game& game = Game::battle();
  if (in_dead) {
    dead_time += dt;
    if (dead_time > kDyingTime) die();
    return;
  }
  if (is_boss && game.ui_boss_hp->activeSelf())
    game.ui_boss_hp->child("img_boss_hp").need<Image>().fill = std::max(enemy_hp / enemy_max_hp, 0.f);
  // Set only in the step where hit points are first found at zero: it keeps the enemy from chasing
  // or going idle, and from the next step on the in_dead branch takes over.
  bool dyingNow = false;
  if (enemy_hp <= 0) {
    if (is_boss) game.ui_boss_hp->setActive(false);
    enemy_hp = 0;
    in_dead = dyingNow = true;
    dead_time = 0;
    tween::pause(object());
  }
  // Stun also holds back the attack cooldown and burning. The timer matters because enemyAct
  // refuses the hurt animation during an attack, and then no hurt completion event comes to clear
  // be_hiting.
  if (be_hiting) {
    hiting_time += dt;
    if (hiting_time > kHitStun) {
      hiting_time = 0;
      be_hiting = false;
    }
    return;
  }
  if (!dyingNow) {
    // The cooldown runs only while can_atk is set; time spent with it unset does not shorten the
    // wait.
    if (can_atk && atk_delay > 0) atk_delay = std::max(atk_delay - dt, 0.f);
    if (in_watch_wide) {
      chase();
    } else {
      enemyAct(kIdle);
      tween::pause(object());
    }
  }
  if (in_fire) {
    fire_time += dt;
    if (fire_time > kBurnPeriod) {
      fire_time = 0;
      // Half an arrow's damage, fraction dropped: 30 burns for 15 each time. A burn that empties
      // enemy_hp is noticed at the next step's check.
      const int burn = static_cast<int>(static_cast<float>(game.game_role_atk) * 0.5f);
      enemy_hp -= static_cast<float>(burn);
      game.addNum(burn, object().position(), Game::kBurnNumber);
    }
  }
}

void Enemy::chase() {
  const Vec3 me = object().position();
  const Vec3 hero = Game::battle().sp_role->position();
  sp_angle = angleFrom(me, hero, false);
  // At equal x the enemy faces right.
  is_right = !(hero.x < me.x);
  object().setLocalScale({is_right ? -enemy_scale : enemy_scale, enemy_scale, 1});
  // Within one unit of the hero the push stops, though turning goes on. Kinds that are neither
  // wave kinds nor shooters are not pushed here.
  if (pushesWhileChasing(enemy_index) && distance(me, hero) > kStopDistance)
    rigid_body->addForce(direction(sp_angle) * move_speed);
  if (!can_atk) enemyAct(kWalk);
}

void Enemy::die() {
  dead_time = 0;
  Game& game = Game::battle();
  const Vec3 p = object().position();
  // Removal and the counters come before every call-out, so an effect, pickup or explosion
  // that fails cannot leave a dead enemy on the field to die and be counted again.
  destroy(object());
  // Each death raises the number allowed alive at once, from 5 up to 10, so the loop keeps a
  // fuller field as the battle goes on.
  if (game.temp_add_enemy < kMaxAddEnemy) ++game.temp_add_enemy;
  game.game_kill_num = addSat(game.game_kill_num, 1);
  game.kill_item_num = addSat(game.kill_item_num, 1);
  const bool drops = game.kill_item_num >= kKillsPerItem;
  if (drops) game.kill_item_num = 0;
  Main::game_get_xiuwei = addSat(Main::game_get_xiuwei, is_boss ? 10 : 1);
  if (is_can_bomb && Game::level_bomb >= 1 && randomRange(0, 100) < kBombChance)
    game.addBmob("bomb_efx", p, Bomb::kSkill, game.game_role_atk);
  if (drops) game.gameAddItem();
  game.addEfx("dead_efx", {p.x, p.y + 0.5f, p.z - 0.1f}, 0);
  Main::playSound(*game.as_dead);
  if (is_boss) impact::shake(impact::Shake::BossDown);
}

void Enemy::beAttack(float atk_angle, int atk_value) {
  // An enemy in hit stun takes no further hits, so arrows landing close together count once on it.
  // beAttack does not stun a boss, so there each one counts.
  if (in_dead || be_hiting) return;
  Game& game = Game::battle();
  const bool instantKill = Game::level_second_kill >= 1 && randomRange(0, 100) < Game::level_second_kill;
  int shown = 0, style = Game::kInstantKillNumber;
  // An outright kill ignores the damage value, and clearing is_can_bomb means such a death sets
  // off no explosion. A boss always takes the damage branch below.
  if (!is_boss && (instantKill || game.role_baonu_state)) {
    enemy_hp = 0;
    is_can_bomb = false;
  } else {
    const bool critical = randomRange(0, 100) < Game::level_baoji;
    shown = critical ? mulSat(2, atk_value) : atk_value;
    style = critical ? Game::kCriticalNumber : Game::kHitNumber;
    enemy_hp -= static_cast<float>(shown);
    is_can_bomb = !is_boss;
  }
  tween::pause(object());
  if (!is_boss) {
    be_hiting = true;
    hiting_time = 0;
    enemyAct(kHurt);
    rigid_body->addForce(direction(atk_angle) * kKnockBack);
  }
  // What the hit does comes first: a number or spark that fails to show cannot undo it.
  game.addNum(shown, object().position(), style);
  game.addEfx2(object(), "hit_efx", {0, 0.5f, -1}, 0);
  impact::flash(sp_efx->object(), impact::Flash::Struck);
}

// A boss gives a tenth of its maximum, so 500 gives 50; any other enemy gives its whole maximum.
float Enemy::getItem_atk() const { return is_boss ? enemy_max_hp / 10 : enemy_max_hp; }

void Enemy::enemyInDu() {
  // A repeated call must not reset fire_time, or steady contact would keep putting off the next
  // burn.
  if (in_fire) return;
  in_fire = true;
  fire_time = 0;
}

void Enemy::play(int act, const char* animation, int times) {
  sp_efx->play(animation, times);
  act_index = act;
}

void Enemy::listen() {
  sp_efx->onComplete(this, [this](const std::string& name) { OnAnimationEvent(name); });
}

void Enemy::enemyAct(int index) {
  // A running attack blocks every other act until its completion event clears atk_ing.
  if (atk_ing) return;
  switch (index) {
    case kAttack:
      if (atk_delay > 0) return;
      play(kAttack, is_boss ? "shf" : "gj", 1);
      listen();
      atk_ing = true;
      is_atk_role = false;
      tween::pause(object());
      atk_delay = is_boss ? 2.0f : 1.0f;
      break;
    case kIdle:
      if (act_index != kIdle) play(kIdle, "dj", -1);
      break;
    case kWalk:
      if (act_index != kWalk) play(kWalk, "xz", -1);
      break;
    case kHurt:
      if (act_index != kHurt) {
        play(kHurt, "aid", 1);
        listen();
      }
      break;
    default:
      break;
  }
}

void Enemy::OnAnimationEvent(const std::string& animation) {
  if (animation == "gj") {
    // Cleared before enemyAct, which would otherwise return at its atk_ing check and leave the
    // enemy out of its idle animation.
    atk_ing = false;
    enemyAct(kIdle);
  } else if (animation == "aid") {
    enemyAct(kIdle);
    be_hiting = false;
  } else if (animation == "shf") {
    atk_ing = false;
    enemyAct(kIdle);
    // The shot leaves when the animation ends. Kinds map in order: the second shooter fires
    // kFirstShot + 1, which is Pre/bullet_e1 with force 300.
    if (shooter(enemy_index)) addBulletEnemy(kFirstShot + enemy_index - kFirstShooter);
  }
}

void Enemy::addBulletEnemy(int type) {
  if (type < kFirstShot || type >= kFirstShot + static_cast<int>(kShots.size())) return;
  const Shot& shot = kShots[static_cast<std::size_t>(type - kFirstShot)];
  Game& game = Game::battle();
  const Vec3 p = object().position();
  SceneObject& bullet = instantiate(loadTemplate(shot.templ), {p.x, p.y + 0.6f, p.z - 0.1f}, 0);
  bullet.setParent(game.sp_layer.ptr(), false);
  BulletEnemy& b = bullet.need<BulletEnemy>();
  b.bullet_index = BulletEnemy::kFromEnemy;
  b.delay_bullet = kShotLife;
  const Vec3 hero = game.sp_role->position();
  // Aimed from the shot's own position, not the enemy's, at where the hero stands now; the single
  // push below is not corrected if he moves.
  const float a = angleFrom(bullet.position(), hero, false);
  bullet.setRotation(a);
  bullet.need<RigidBody2D>().addForce(direction(a) * shot.force);
}

}  // namespace wl
