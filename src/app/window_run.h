#pragma once
// The game in its window: the same run as headless (script, autoplay, frame count), each
// frame drawn and shown, the player's input fed to the controls, 60 frames a second.
#include <filesystem>
#include <string>

#include "app/options.h"

namespace wl {

/// What runWindow returns when no window could be opened (and `why` says why).
constexpr int kNoWindow = -1;

/// Runs until the run ends or the player closes the window; the exit status, or kNoWindow.
int runWindow(const Options& options, const std::filesystem::path& assets, const std::filesystem::path& media,
              std::string& why);

}  // namespace wl
