// The battle's fixed-step loop and the enemy waves.
#include "battle/game.h"
#include "enemies/enemy.h"
#include "hub/main.h"

namespace wl {

namespace {

/// Runs one timed power: it ends once its time reaches five seconds.
void advancePower(bool& state, float& time, float dt) {
  if (!state) return;
  time += dt;
  if (time >= 5.0f) {
    state = false;
    time = 0;
  }
}
}  // namespace

// A win passes through in_clear_state: reaching the kill target moves it from 0 to 1, and the
// clear countdown then runs for just over a second before the battle closes.
void Game::fixedUpdate() {
  const float dt = fixedDeltaTime();
  battle_time += dt;
  txt_alive->text = std::to_string(game_need_kill - game_kill_num) + " / " + std::to_string(game_need_kill);
  if (img_be_hit->activeSelf()) {
    role_be_hit_time += dt;
    if (role_be_hit_time >= 0.1f) {
      role_be_hit_time = 0;
      img_be_hit->setActive(false);
    }
  }
  if (in_clear_state == 0 && game_kill_num >= game_need_kill) {
    in_clear_state = 1;
    counter_clear = 0;
  }
  if (in_clear_state == 1) {
    counter_clear += dt;
    if (counter_clear > 1.0f) {
      counter_clear = 0;
      // A boss's closing line comes first, and btnTalkClose then calls dealEnd. Level index 9
      // gives dialogue 9 / 10 = 0, the same index its opening line had.
      if (Main::is_boss_gk) {
        dealTalk_end(Main::game_gk_index / 10);
      } else {
        in_clear_state = 0;
        dealEnd(true);
      }
    }
  }
  if (role_can_shoot) {
    counter_shoot += dt;
    if (counter_shoot >= level_shoot_speed) {
      counter_shoot = 0;
      dealShoot();
    }
  }
  advancePower(role_wudi_state, role_wudi_time, dt);
  advancePower(role_baonu_state, role_baonu_time, dt);
  advancePower(role_dao_state, role_dao_time, dt);
  // At most one enemy joins per step, and game_enemy_num is SpLayer's count of the layer, so the
  // field refills toward temp_add_enemy one by one until the reserve is used up.
  if (!Main::is_boss_gk && game_enemy_max_num >= 1 && game_enemy_num < temp_add_enemy) {
    --game_enemy_max_num;
    gameAddEnemy();
  }
}

void Game::gameAddEnemy() {
  const int kind = Enemy::kWaveKinds[randomRange(0, static_cast<int>(Enemy::kWaveKinds.size()))].kind;
  const float x = randomRange(0, 100) < 50 ? 3.8f : -3.8f;
  const float y = randomRange(-6.0f, 1.6f);
  addEnemy(kind, {x, y, -1});
}

void Game::addEnemy(int index, Vec3 pos) {
  Template t = loadTemplate("Pre/enemy" + std::to_string(index));
  SceneObject& e = instantiate(t, pos, 0);
  e.setParent(sp_layer.ptr(), false);
  e.need<Enemy>().initEnemy();
}

void Game::addBoss() {
  const float x = randomRange(0, 100) < 50 ? 3.0f : -3.0f;
  const float y = randomRange(-6.0f, 1.6f);
  Template t = loadTemplate("Pre/boss" + std::to_string(boss_index));
  SceneObject& b = instantiate(t, {x, y, -1}, 0);
  b.setParent(sp_layer.ptr(), false);
  Enemy& enemy = b.need<Enemy>();
  enemy.initEnemy();
  // Enemy::start reads this flag to give 50 hit points per level instead of 5, so it has to be set
  // before start runs.
  enemy.is_boss = true;
}

}  // namespace wl
