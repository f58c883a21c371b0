#pragma once
// The offline ads in the headless runner: the command-line choice "--ads fill|empty" and the
// script command "ads" that changes the settings and presses the shown ad's controls:
//   ads fill | ads empty        every later load brings an ad / none
//   ads delay SECONDS           how long a later load takes
//   ads reward                  the shown ad plays to the end of its countdown
//   ads close                   its close control
//   ads result finished|skipped|failed   how the video service's video ends
#include <optional>
#include <string>

#include "backends/headless/script.h"
#include "backends/offline_ads/offline_ads.h"
#include "engine/game_input.h"

namespace wl::ads {

/// The fill rate that "fill" (1) or "empty" (0) stands for; nullopt for any other word.
std::optional<float> fillRateOf(const std::string& word);

/// Adds the "ads" script command, acting on these ads.
void addAdScriptCommands(ScriptRunner& runner, OfflineAds& ads);

/// Tells the game's input the ads' settings as they now are (a recording keeps them).
void reportAdSettings(GameInput& gameInput, OfflineAds& ads);

}  // namespace wl::ads
