#pragma once
// The full-screen advertisement shown over the game: at most one at a time, with a countdown
// of real time (it runs while the game's time stands still) and its controls. The offline
// services put their ads here; the headless script presses the controls.
#include <functional>
#include <optional>
#include <string>

#include "engine/json_fwd.h"

namespace wl::ads {

class AdScreen {
public:
  enum class Kind { Interstitial, RewardedVideo, Video };
  enum class Ending { Closed, Skipped, Failed };
  struct Ad {
    Kind kind;
    std::string unit;
    std::function<void()> onWatched;  ///< once, when the countdown runs out
    std::function<void(Ending, bool watched)> onEnded;
  };

  bool busy() const { return shown_.has_value(); }
  /// The shown ad has played to the end of its countdown.
  bool watched() const { return shown_ && shown_->watched; }
  std::optional<Kind> kind() const;
  /// Puts the ad up with a countdown of `seconds`; false while another one is up.
  bool show(Ad ad, float seconds);
  void advance(float seconds);

  // The controls; each gives false and the reason when it is not on the screen.
  /// Lets the ad play to the end of its countdown.
  bool watchToEnd(std::string& why);
  bool close(std::string& why);
  /// The video service's skip control, there until the video has played.
  bool skip(std::string& why);
  /// Plays the video service's video to its end and closes it.
  bool finish(std::string& why);
  /// A playback error of the video service's video.
  bool fail(std::string& why);

  nlohmann::json dump() const;

  /// Told the name of each control used ("watch", "close", "skip", "finish", "fail"), before it
  /// acts: a recording of the run keeps them.
  std::function<void(const std::string& control)> onControl;

private:
  struct Shown {
    Ad ad;
    float remaining;
    bool watched = false;
  };
  void markWatched();
  void end(Ending how);
  bool need(std::string& why, bool videoOnly) const;
  void used(const char* control) const;

  std::optional<Shown> shown_;
};

}  // namespace wl::ads
