#pragma once
// The hub's controller. Its static fields are the player's state for the whole run: saved
// progress (loaded from the preference store each time the hub is entered, written at once
// on every change) and a few values that live only while the program runs.
#include <array>
#include <string>

#include "ads/ad_settings.h"
#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace wl {

class Main : public Component {
public:
  static Main* share() { return instance; }
  ~Main() override {
    if (instance == this) instance = nullptr;
  }
  static void describe(ClassBinder<Main>& c);

  /// Fills the saved fields from the preference store (hub/saved_progress.h) and the hearts.
  static void loadProgress();
  /// Plays a sound only while sound is on (soundOn()).
  static void playSound(AudioSource& source);

  // Settings (build-time identifiers of the two ad services).
  static inline std::string ad_app_id{ad_settings::app_id}, ad_banner_id{ad_settings::banner_id},
      ad_inter_id{ad_settings::inter_id}, ad_video_id{ad_settings::video_id}, video_net_id{ad_settings::video_net_id};

  // Skill tables, by skill index.
  static std::array<std::string, 8> SKILL_NAME, SKILL_INFO, SKILL_LING;
  static std::array<int, 8> SKILL_MAX_LV, OPEN_NEED;

  static inline int first_info = 0;
  static inline int first_game = 0;    ///< 1 once the tutorial has been shown
  static inline int total_role_exp = 0;
  static inline int total_gold = 0;    ///< cultivation points (修为) to spend
  static inline int is_sound = 0;      ///< 1 sound on, 0 off: the project's sound switch, read by soundOn()
  static inline int hp_free_add = 0;   ///< hearts bought with videos so far, up to 5
  static inline bool is_boss_gk = false;
  static inline int role_hp = 0;       ///< the hero's hearts now, 0 to role_max_hp
  static inline int role_max_hp = 0;   ///< hearts at the start of a battle (the row shows at most 9)
  static inline int role_gong_atk = 0;
  static inline float role_gong_range = 0;
  static inline float role_gong_cd = 0;
  static inline std::array<int, 7> item_is_open{};       ///< by pickup kind 0-6: 1 once it can drop
  static inline std::array<int, 8> role_skill_lv{};      ///< by skill 0-7: levels learned, up to SKILL_MAX_LV
  static inline std::array<int, 8> role_skill_unlock{};  ///< by skill 0-7: 1 once opened
  static inline std::array<int, 4> gk_open{};
  static inline int game_gk_index = 0;  ///< 0-based index of the next level; the player sees it plus one
  static inline int game_first_lose = 0;
  static inline int chaping_num = 0;
  static inline int game_get_xiuwei = 0;  ///< points earned in the current battle
  static inline Main* instance = nullptr;

  // Hub instance fields (references wired in the scene "Main").
  std::array<Ref<SceneObject>, 8> btnSkill;
  Ref<SceneObject> btn_open, ui_ts, ui_lv_up, other_layer, info_layer, hp_layer, gk_layer;
  int select_skill_index = 0;  ///< the skill shown in the panel, 0-7
  /// What the next hub video grants (`video_index`, and the video controls' argument).
  enum VideoReward : int { kVideoHeart = 0, kVideoPoints = 1 };
  int video_index = kVideoHeart;
  Ref<Text> txt_money;
  Ref<AudioSource> as_bg, as_open;
  ads::RewardBasedVideo* rewardBasedVideo = nullptr;

  // Hub screen (main_hub.cpp).
  void awake() override;
  void fixedUpdate() override;
  void refrushGK();
  void btnStart();
  void btnTS_close();
  /// A one-line notice under `to_layer`; makeTS_money adds the shortage notice's video offer.
  static void makeTS(SceneObject& to_layer, const std::string& t_str);
  static void makeTS_money(SceneObject& to_layer, const std::string& t_str);

  // Skill tree (main_skills.cpp).
  void refrushSkill();
  void btnSkill_press(int index);
  void btnOpenSkill();
  void refrushHp();
  void addMaxHp(int num);
  static void addXiuWei(int num);
  void btnLvUp_close();

  // Ads (src/ads/main_ads.cpp).
  void initAds();
  void releaseAds();
  void RequestRewardBasedVideo();
  void ShowRewardBasedVideo();
  void btnVideo(int index);
  void ShowVideo();
  void HandleShowResult(ads::ShowResult result);
  void getVideoReward(int index);
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad();
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoClosed();
};
template <> inline constexpr const char* className<Main> = "Main";

}  // namespace wl
