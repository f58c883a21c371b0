#pragma once
// The battle's controller: the battle's state, its set-up, the fixed-step loop and waves,
// dialogues, hit points and the end of the battle (src/battle), its shot operations
// (src/shots) and its ad operations (src/ads). Every battle script reaches it by battle().
#include <array>
#include <memory>
#include <string>

#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/joystick.h"
#include "platform/ui.h"

namespace wl {

class Game : public Component {
public:
  static Game* share() { return instance; }
  /// The running battle's controller; throws Missing where there is none (a battle object
  /// cloned in the title or the hub), so that operation stops instead of crashing.
  static Game& battle() {
    if (!instance) throw Missing("no battle in this scene");
    return *instance;
  }
  ~Game() override {
    if (instance == this) instance = nullptr;
  }
  static void describe(ClassBinder<Game>& c);

  // Static tables, by pickup kind, by dialogue index and by boss kind.
  static std::array<std::string, 7> ITEM_NAME, ITEM_INFO;
  static std::array<std::string, 6> TALK_INFO_start, TALK_INFO_end;
  static std::array<std::string, 4> BOSS_NAME;  ///< on the boss's bar: who he is in the dialogues

  // Per-battle static state (reset at creation where it carries per-battle meaning).
  static inline int game_enemy_num = 0;        ///< live enemies on the sprite layer, recounted every fixed step
  static inline bool is_talk_end = false;      ///< the open dialogue: false the opening line, true the closing one
  static inline int in_clear_state = 0;        ///< 0 running; 1 kill target reached, clear countdown running
  static inline float counter_clear = 0;       ///< seconds of the clear countdown (ends past 1.0)
  static inline float game_fire_angle = 0;     ///< degrees; never reset, so the blades keep their angle
  static inline int level_baoji = 0;           ///< percent chance of a critical hit: 0 or 50
  static inline int level_second_kill = 0;     ///< percent chance a hit kills an ordinary enemy outright: 0 or 30
  static inline int level_bomb = 0;            ///< 1 when killed enemies may explode
  static inline int level_shoot_dis = 0;       ///< world units of auto-aim reach: 5 or 50
  static inline float level_shoot_speed = 0;   ///< seconds between volleys: 0.5 or 0.25
  static inline Game* instance = nullptr;

  // Timed powers granted by pickups; each time counts seconds up to 5.
  bool role_wudi_state = false;
  float role_wudi_time = 0;
  bool role_baonu_state = false;
  float role_baonu_time = 0;
  bool role_dao_state = false;
  float role_dao_time = 0;

  // Scene references.
  Ref<SceneObject> other_layer, other2_layer, map_layer;
  Ref<Joystick> joysk;
  Ref<SceneObject> sp_role, sp_layer;
  Ref<SceneObject> ui_teach, ui_talk, ui_hud, ui_boss_hp, ui_end, ui_layer, hp_layer;
  Ref<Text> txt_gk, txt_alive;
  Ref<SceneObject> img_be_hit;

  bool is_win = false;
  float role_be_hit_time = 0;  ///< seconds the hit flash has been shown (hidden at 0.1)
  float battle_time = 0;       ///< seconds the battle has run, stopped time left out (the end panel shows it)
  int boss_index = 0;          ///< boss kind of this level, 0-3: its template and portrait
  /// What the next rewarded video grants (`video_index`).
  enum VideoReward : int { kVideoPoints = 0, kVideoSecondLife = 1, kVideoNothing = 10 };
  int video_index = kVideoPoints;
  bool video_success1 = false;
  int game_need_kill = 0;
  int game_kill_num = 0;
  int game_enemy_max_num = 0;  ///< ordinary enemies the loop has still to spawn
  int kill_item_num = 0;       ///< kills since the last pickup dropped (one every tenth)
  int game_role_atk = 0;       ///< damage of one arrow and of a killed enemy's explosion
  float counter_shoot = 0;     ///< seconds since the last volley
  bool role_can_shoot = false; ///< true while the joystick is idle
  int role_shoot_num = 0;      ///< arrows per volley, 1-7
  int temp_get_exp = 0;        ///< points the end panel offers
  int temp_add_enemy = 0;      ///< enemies allowed alive at once: 5, one more per kill up to 10

  Ref<AudioSource> as_bg, as_dead, as_hit, as_item, as_shoot, as_addhp, as_win, as_lose;

  // Ad objects.
  std::unique_ptr<ads::Interstitial> interstitial;
  ads::RewardBasedVideo* rewardBasedVideo = nullptr;

  // Set-up (game_setup.cpp).
  void awake() override;
  void start() override;
  void initRole();
  void initGameLevel();
  void btnTeach_close();

  // Loop and waves (game_loop.cpp).
  void fixedUpdate() override;
  void gameAddEnemy();
  void addEnemy(int index, Vec3 pos);
  void addBoss();

  // Dialogues (game_talk.cpp).
  void dealTalk_start(int index);
  void dealTalk_end(int index);
  void btnTalkClose();

  // Hit points (game_hp.cpp).
  void refrushHp();
  void roleBeHit(int atk_value);
  void roleAddHp(int t_value);

  // End of battle (game_end.cpp).
  void dealEnd(bool t_win);
  void btnEnd(int index);
  void getVideoXiuWei();
  void btnRelive_video(int index);
  void gameRelive();
  void videoRelive();
  void btnHelpOpen_video(int index);
  void btnShop_buy(int index);
  void btnMain(int index);

  // Hero shots (src/shots/game_shots.cpp).
  void dealShoot();
  void addPlayerBullet(float t_angle);
  void addBullet_item(int type, Vec3 pos);
  void btnShoot();
  void dealSkill();

  // Explosions and mines (src/shots/game_bombs.cpp).
  void addBmob(const std::string& t_str, Vec3 pos, int type, int atk);
  void addZhaDan(int index, Vec3 pos);

  // Effects and floating numbers (src/shots/game_effects.cpp).
  void addEfx(const std::string& t_str, Vec3 pos, int index);
  void addEfx2(SceneObject& target, const std::string& t_str, Vec3 pos, int index);
  /// Styles of floating number (`num_type`): a hit, a critical hit, the instant-kill label, a burn.
  static constexpr int kHitNumber = 0, kCriticalNumber = 1, kInstantKillNumber = 2, kBurnNumber = 3;
  void addNum(int t_num, Vec3 pos, int num_type);

  // Pickups (src/shots/game_items.cpp).
  void gameAddItem();
  void addItem(int item_index);

  // Ads (src/ads/game_ads.cpp).
  void initAds();
  void releaseAds();
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  void showInser();
  void showVideoNet();
  void ShowRewardBasedVideo();
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad();
  void HandleInterstitialClosed();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad();
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoClosed();

private:
  void openTalk(bool closing, int index);
};
template <> inline constexpr const char* className<Game> = "Game";

}  // namespace wl
