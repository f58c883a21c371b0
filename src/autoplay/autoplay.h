#pragma once
// Plays the game as a sensible player would, from outside: it reads the scene as the dump
// shows it and acts only through the joystick and the controls a player touches. In battle
// it stands still to shoot while enemies are at a distance, steps away from those that come
// close, walks to pickups when it is safe, and closes the tutorial and the dialogues. For
// the whole game it also pages through the title and story, buys skills in the hub and
// starts the next battle, taking the end panel's points, for a given number of battles.
#include <string>

#include "autoplay/scene_reader.h"
#include "backends/offline_ads/offline_ads.h"
#include "engine/engine.h"
#include "engine/frame_listener.h"

namespace wl {

/// The walkable ground, read from the battle scene's static walls; unbounded without walls.
struct Arena {
  float minX = -1e9f, maxX = 1e9f, minY = -1e9f, maxY = 1e9f;
};

/// The frame pipeline's autoplay source; it acts only while enabled.
class Autoplay : public FrameListener {
public:
  Autoplay(Engine& engine, ads::OfflineAds& ads) : engine_(engine), ads_(ads), scene_(engine) {}

  void setEnabled(bool on);
  bool enabled() const { return enabled_; }
  /// Plays on past the end panel and through the hub for this many battles in all.
  void playBattles(int battles) { battlesWanted_ = battles; }
  /// Chooses this frame's input; call before every frame.
  bool beforeFrame() override;
  /// The battle's end panel is up (the outcome can be read).
  bool endPanelShown() const;
  /// "won" or "lost" and the end panel's text, once the end panel is up.
  std::string battleOutcome() const;
  /// Every battle asked for is over and its points taken, and the hub is open again.
  bool finished() const;
  /// Why the whole-game play gave up (a battle that made no progress), or "".
  const std::string& stuck() const { return stuck_; }
  int battlesPlayed() const { return battlesPlayed_; }
  /// Where the player stands: next level, points, hearts and skills opened.
  std::string standing() const;

private:
  /// Watches a shown advertisement to its end and closes it; false when none is up.
  bool answerAd();
  /// Videos are watched only while the ad services are set to fill.
  bool videosOffered() const;
  SceneObject* battle() const;
  void playTitle();
  void playHub();
  void playBattle(SceneObject& battle);
  void watchProgress(SceneObject& battle);
  /// Presses the control once the current screen has been shown for a moment; true once pressed.
  bool pressSoon(SceneObject* button);
  Vec2 steer(SceneObject& battle, Vec3 hero);

  Engine& engine_;
  ads::OfflineAds& ads_;
  SceneReader scene_;
  bool enabled_ = false;
  bool fleeing_ = false;
  Vec2 heading_{};  // the last escape heading, kept when nothing better shows
  Arena arena_;
  const SceneObject* arenaOf_ = nullptr;  // the battle the arena was read in
  int waitFrames_ = 0;  // a screen is looked at for a moment before it is answered
  int battlesWanted_ = 0;
  int battlesPlayed_ = 0;
  // Videos asked for on the current screen, so a screen without one is not asked forever.
  bool askedHpVideo_ = false, askedPointsVideo_ = false, askedBonusVideo_ = false;
  // Progress of the current battle: the last kill count and hit points, and when they last changed.
  long lastKills_ = -1, lastHp_ = -1;
  double sinceProgress_ = 0;
  std::string stuck_;
};

}  // namespace wl
