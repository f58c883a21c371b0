// The hub screen: creation, the balance display, level badges, start control and notices.
#include "hub/layer_ts.h"
#include "hub/main.h"

namespace wl {

namespace {

/// Clones a notice template at the origin of `to_layer`, drawn over the notices before it.
void placeNotice(const std::string& path, SceneObject& to_layer, const std::string& t_str) {
  SceneObject& notice = instantiate(loadTemplate(path), {0, 0, 0}, 0);
  notice.setParent(&to_layer, false);
  notice.need<LayerTS>().initStr(t_str);
}

}  // namespace

void Main::awake() {
  instance = this;
  setTargetFrameRate(60);
  ads::videoService().initialize(video_net_id);
  initAds();
  loadProgress();
  select_skill_index = 0;
  refrushSkill();
  refrushGK();
  ui_ts->setActive(false);
  ui_lv_up->setActive(false);
  playSound(*as_bg);
}

void Main::fixedUpdate() { txt_money->text = std::to_string(total_gold); }

void Main::refrushGK() {
  // Wide arithmetic: a damaged stored level near the top of the int range still shows.
  const long long g = game_gk_index;
  SceneObject& last = gk_layer->child("img_gk0");
  SceneObject& arrow = gk_layer->child("img_a0");
  last.setActive(false);
  arrow.setActive(false);
  if (g > 0) {
    last.setActive(true);
    arrow.setActive(true);
    last.child("txt").need<Text>().text = std::to_string(g);
  }
  gk_layer->child("img_gk1").child("txt").need<Text>().text = std::to_string(g + 1);
  gk_layer->child("img_gk2").child("txt").need<Text>().text = std::to_string(g + 2);
}

void Main::btnStart() {
  releaseAds();
  loadScene("Game");
}

void Main::btnTS_close() { ui_ts->setActive(false); }

void Main::makeTS(SceneObject& to_layer, const std::string& t_str) { placeNotice("Pre/ts_layer", to_layer, t_str); }

void Main::makeTS_money(SceneObject& to_layer, const std::string& t_str) {
  placeNotice("Pre/ts_layer2", to_layer, t_str);
}

}  // namespace wl
