/*
 * Takes one ad from its countdown through watched to its ending, driven by passing time or by the
 * controls. A control first asks need whether it is there, then tells onControl, then acts through
 * markWatched and end. The ad's callbacks run directly inside these calls.
 */
#include "backends/offline_ads/ad_screen.h"

#include "engine/json.h"

namespace wl::ads {

std::optional<AdScreen::Kind> AdScreen::kind() const {
  if (!shown_) return std::nullopt;
  return shown_->ad.kind;
}

bool AdScreen::show(Ad ad, float seconds) {
  if (shown_) return false;
  shown_ = Shown{std::move(ad), seconds};
  return true;
}

void AdScreen::advance(float seconds) {
  // A watched ad stays up with its countdown at 0 until a control ends it.
  if (!shown_ || shown_->watched) return;
  shown_->remaining -= seconds;
  if (shown_->remaining <= 0) markWatched();
}

void AdScreen::markWatched() {
  shown_->remaining = 0;
  // Keeps onWatched to one call: watchToEnd and finish can still be used after the countdown has
  // run out.
  if (shown_->watched) return;
  shown_->watched = true;
  if (shown_->ad.onWatched) shown_->ad.onWatched();
}

void AdScreen::end(Ending how) {
  // Taken down first, so that whatever the ending starts may put up the next ad.
  Shown last = std::move(*shown_);
  shown_.reset();
  if (last.ad.onEnded) last.ad.onEnded(how, last.watched);
}

bool AdScreen::need(std::string& why, bool videoOnly) const {
  if (!shown_) {
    why = "no advertisement is shown";
    return false;
  }
  if (videoOnly && shown_->ad.kind != Kind::Video) {
    why = "only the video service's video has that control";
    return false;
  }
  return true;
}

void AdScreen::used(const char* control) const {
  if (onControl) onControl(control);
}

bool AdScreen::watchToEnd(std::string& why) {
  if (!need(why, false)) return false;
  used("watch");
  markWatched();
  return true;
}

bool AdScreen::close(std::string& why) {
  if (!need(why, false)) return false;
  used("close");
  end(Ending::Closed);
  return true;
}

bool AdScreen::skip(std::string& why) {
  if (!need(why, true)) return false;
  if (shown_->watched) {
    why = "the video has played to its end: only its close control is left";
    return false;
  }
  used("skip");
  end(Ending::Skipped);
  return true;
}

bool AdScreen::finish(std::string& why) {
  if (!need(why, true)) return false;
  used("finish");
  // Must come before end, which hands `watched` on to onEnded.
  markWatched();
  end(Ending::Closed);
  return true;
}

bool AdScreen::fail(std::string& why) {
  if (!need(why, true)) return false;
  used("fail");
  end(Ending::Failed);
  return true;
}

nlohmann::json AdScreen::dump() const {
  if (!shown_) return nullptr;
  // Indexed by Kind, so the names must keep the enum's order.
  static const char* kNames[] = {"interstitial", "rewarded_video", "video"};
  nlohmann::json controls = nlohmann::json::array();
  // Mirrors the test in skip: a video loses this control once watched.
  if (shown_->ad.kind == Kind::Video && !shown_->watched) controls.push_back("skip");
  controls.push_back("close");
  return {{"kind", kNames[static_cast<int>(shown_->ad.kind)]},
          {"unit", shown_->ad.unit},
          {"countdown", shown_->remaining},
          {"watched", shown_->watched},
          {"controls", controls}};
}

}  // namespace wl::ads
