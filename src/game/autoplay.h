#pragma once
// Plays the game as a sensible player would. In battle it stands still to shoot while
// enemies are at a distance, steps away from those that come close, walks to pickups when
// it is safe, and closes the tutorial and the dialogues. For the whole game it also pages
// through the title and story, buys skills in the hub and starts the next battle, taking
// the end panel's points, for a given number of battles. It drives the controls a player touches.
#include "engine/engine.h"

namespace wl {

class Autoplay {
public:
  explicit Autoplay(Engine& engine) : engine_(engine) {}

  void setEnabled(bool on);
  bool enabled() const { return enabled_; }
  /// Plays on past the end panel and through the hub for this many battles in all.
  void playBattles(int battles) { battlesWanted_ = battles; }
  /// Chooses this frame's input; call before every frame.
  void beforeFrame();
  /// The battle's end panel is up (the outcome can be read).
  bool endPanelShown() const;
  /// Every battle asked for is over and its points taken, and the hub is open again.
  bool finished() const;
  int battlesPlayed() const { return battlesPlayed_; }

private:
  /// Watches a shown advertisement to its end and closes it; false when none is up.
  bool answerAd();
  /// Videos are watched only while the ad services are set to fill.
  bool videosOffered();
  void playTitle();
  void playHub();
  void playBattle();
  /// Presses the control once the current screen has been shown for a moment; true once pressed.
  bool pressSoon(SceneObject& button);
  /// The active control bound to `handler` (with `arg`, unless it is negative), or nullptr.
  SceneObject* activeButton(const std::string& handler, int arg = -1) const;
  Vec2 steer(Vec3 hero);

  Engine& engine_;
  bool enabled_ = false;
  bool fleeing_ = false;
  Vec2 heading_{};  // the last escape heading, kept when nothing better shows
  int waitFrames_ = 0;  // a screen is looked at for a moment before it is answered
  int battlesWanted_ = 0;
  int battlesPlayed_ = 0;
  // Videos asked for on the current screen, so a screen without one is not asked forever.
  bool askedHpVideo_ = false, askedPointsVideo_ = false, askedBonusVideo_ = false;
};

}  // namespace wl
