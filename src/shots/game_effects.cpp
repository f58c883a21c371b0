// One-shot effects and floating numbers.
#include <array>

#include "battle/game.h"
#include "platform/impact.h"
#include "shots/efx.h"
#include "shots/up_txt.h"

namespace wl {

namespace {
constexpr float kNumberDepth = -30;  // in front of every character
// By style, from Game::kHitNumber to Game::kBurnNumber.
constexpr std::array<const char*, 4> kNumberTemplates{"Pre/up_txt", "Pre/up_txt_b", "Pre/up_txt_sk", "Pre/up_txt_burn"};

// One string names both the template and the animation: "hit_efx" loads Pre/hit_efx and then plays
// hit_efx on it, so the two names must stay equal.
void startEffect(SceneObject& parent, const std::string& t_str, Vec3 pos, int index) {
  SceneObject& efx = instantiate(loadTemplate("Pre/" + t_str), pos, 0);
  efx.setParent(&parent, false);
  efx.need<Efx>().initEfx(t_str, index);
}
}  // namespace

void Game::addEfx(const std::string& t_str, Vec3 pos, int index) { startEffect(*sp_layer, t_str, pos, index); }

// The effect becomes a child of the target instead of the sprite layer.
void Game::addEfx2(SceneObject& target, const std::string& t_str, Vec3 pos, int index) {
  startEffect(target, t_str, pos, index);
}

void Game::addNum(int t_num, Vec3 pos, int num_type) {
  // A style outside 0 to 3 shows nothing, which also keeps the index inside the template table.
  if (num_type < 0 || num_type >= static_cast<int>(kNumberTemplates.size())) return;
  SceneObject& number = instantiate(loadTemplate(kNumberTemplates[num_type]), {pos.x, pos.y + 1, kNumberDepth}, 0);
  number.setParent(sp_layer.ptr(), false);
  UpTxt& txt = number.need<UpTxt>();
  // An instant kill shows a word, so t_num is ignored for it.
  if (num_type == kInstantKillNumber) txt.initTextEx("秒杀");
  else txt.initText(t_num, num_type == kCriticalNumber);
  impact::floatingNumber(number);
}

}  // namespace wl
