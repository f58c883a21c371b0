// Boss dialogues: one line before the fight and one after it, with time stopped.
#include <algorithm>

#include "battle/game.h"

namespace wl {

void Game::dealTalk_start(int index) { openTalk(false, index); }
void Game::dealTalk_end(int index) { openTalk(true, index); }

void Game::openTalk(bool closing, int index) {
  is_talk_end = closing;
  ui_talk->setActive(true);
  Image& portrait = ui_talk->child("img_talk").need<Image>();
  portrait.sprite = loadSprite("ui_talk" + std::to_string(boss_index));
  portrait.setNativeSize();
  const auto& lines = closing ? TALK_INFO_end : TALK_INFO_start;
  ui_talk->child("txt").need<Text>().text = lines[std::clamp(index, 0, 5)];
  setTimeScale(0);
}

void Game::btnTalkClose() {
  ui_talk->setActive(false);
  setTimeScale(1);
  if (is_talk_end) dealEnd(true);
}

}  // namespace wl
