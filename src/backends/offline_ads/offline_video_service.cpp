/*
 * Keeps one video ready by chaining loads: initialize starts the first, a fill sets ready_, a miss
 * asks again, and the end of a show asks for the next. play uses up the ready video and posts the
 * result as an event instead of calling the handler directly.
 */
#include "backends/offline_ads/offline_video_service.h"

#include "engine/json.h"

namespace wl::ads {

void OfflineVideoService::initialize(const std::string& gameId) {
  if (initialized_) return;
  initialized_ = true;
  gameId_ = gameId;
  fetch();
}

void OfflineVideoService::fetch() {
  b_.startLoad([this](bool filled) {
    if (filled)
      ready_ = true;
    else
      fetch();
  });
}

void OfflineVideoService::play(std::function<void(ShowResult)> onResult) {
  if (!ready_ || b_.screen.busy()) {
    if (onResult) report(std::move(onResult), ShowResult::Failed);
    return;
  }
  // Cleared before the show, so another play fails until the fetch made at its end is filled.
  ready_ = false;
  ++b_.counts.videoShows;
  b_.screen.show({AdScreen::Kind::Video, gameId_, {},
                  [this, onResult](AdScreen::Ending how, bool watched) {
                    // Comes before the handler check, so a show without a handler also refills.
                    fetch();
                    if (!onResult) return;
                    const ShowResult r = how == AdScreen::Ending::Failed ? ShowResult::Failed
                                         : how == AdScreen::Ending::Closed && watched ? ShowResult::Finished
                                                                                       : ShowResult::Skipped;
                    report(onResult, r);
                  }},
                 b_.settings.showSeconds);
}

void OfflineVideoService::report(std::function<void(ShowResult)> onResult, ShowResult result) {
  b_.events.post([this, onResult = std::move(onResult), result] { b_.events.run([&] { onResult(result); }); });
}

nlohmann::json OfflineVideoService::dump() const {
  return {{"game_id", gameId_}, {"initialized", initialized_}, {"ready", ready_}};
}

}  // namespace wl::ads
