#include "title/logo.h"

#include "hub/saved_progress.h"
#include "platform/registry.h"
#include "platform/ui.h"

namespace wl {

std::array<std::string, 12> Logo::CG_INFO{
    "终于从家里逃出来，不用怕父王再逼我练武了！\t",
    "那边有个山洞，我去看看。",
    "你一定是神仙吧，世间不会有这么美丽的女子。\t",
    "我愿意一直在这里守着你，再也不出这个山洞了。",
    "咳咳！你该不会是个傻子吧？",
    "你！你是谁？",
    "我是谁不重要，不过你这神仙妹妹被人抓走了，你跟这里看个雕像发呆，岂不是个傻子？",
    "什么！你说这个雕像的真人被抓走了！我要去救她，快告诉我！",
    "我亲眼看她被人抓到了姑苏山庄，你要……\t",
    "先告辞一步，神仙妹妹，我来了！",
    "我还没说完……好吧，这个傻子也许真能帮上大忙！",
    "就是这里！妹妹，等我来救你！"};

namespace {

constexpr int kLastPage = 11;
constexpr float kPulseStep = 0.005f;
constexpr float kPulseTop = 1.05f, kPulseBottom = 0.95f;

}  // namespace

void Logo::describe(ClassBinder<Logo>& c) {
  c.field("btn_menu", &Logo::btn_menu)
      .field("ui_cg", &Logo::ui_cg)
      .field("cg_index", &Logo::cg_index)
      .field("menu_scale", &Logo::menu_scale)
      .field("scale_state", &Logo::scale_state)
      .global("CG_INFO", &CG_INFO)
      .global("cg_state", &cg_state)
      .op("btnStart", &Logo::btnStart)
      .op("refrushCG", &Logo::refrushCG)
      .op("btnCG", &Logo::btnCG)
      .op("btnSkipCG", &Logo::btnSkipCG);
}

void Logo::start() {
  menu_scale = 1;
  scale_state = 0;
  loadSavedProgress(LoadedIn::Title);
  cg_index = 0;
  ui_cg->setActive(false);
}

void Logo::fixedUpdate() {
  // Both tests run in one step, so the step that reaches the top turns back at once.
  if (scale_state == 0) {
    menu_scale += kPulseStep;
    if (menu_scale >= kPulseTop) scale_state = 1;
  }
  if (scale_state == 1) {
    menu_scale -= kPulseStep;
    if (menu_scale <= kPulseBottom) scale_state = 0;
  }
  btn_menu->setLocalScale({menu_scale, menu_scale, 1});
}

void Logo::btnStart() {
  if (cg_state != 0) {
    loadScene("Main");
    return;
  }
  cg_index = 0;
  ui_cg->setActive(true);
  refrushCG();
}

void Logo::btnCG() {
  if (cg_index >= kLastPage) {
    endStory();
    return;
  }
  cg_index += 1;
  refrushCG();
}

void Logo::btnSkipCG() { endStory(); }

void Logo::endStory() {
  cg_state = 1;
  saveProgress("cg_state");
  loadScene("Main");
}

void Logo::refrushCG() {
  // A page index set from outside the story's range shows nothing.
  const int p = cg_index;
  if (p < 0 || p > kLastPage) return;
  SceneObject& panel = *ui_cg;
  for (const char* head : {"img_head0", "img_head1", "img_head2"}) panel.child(head).setActive(false);
  const char* background = p <= 1 ? "ui_cg0" : p <= 10 ? "ui_cg1" : "ui_cg2";
  panel.child("img_bg").need<Image>().sprite = loadSprite(background);
  // Pages 4, 6, 8 and 10 are the stranger's lines; every other page shows the hero, the first
  // one with a second portrait beside it.
  const bool stranger = p >= 4 && p <= 10 && p % 2 == 0;
  panel.child(stranger ? "img_head2" : "img_head0").setActive(true);
  if (p == 0) panel.child("img_head1").setActive(true);
  panel.child("txt").need<Text>().text = CG_INFO[p];
}

}  // namespace wl
