#pragma once
// The offline ads in the headless runner: the command-line choice "--ads fill|empty" and the
// script command "ads" that changes the settings and presses the shown ad's controls:
//   ads fill | ads empty        every later load brings an ad / none
//   ads delay SECONDS           how long a later load takes
//   ads reward                  the shown ad plays to the end of its countdown
//   ads close                   its close control
//   ads result finished|skipped|failed   how the video service's video ends
#include "backends/headless/script.h"
#include "engine/engine.h"

namespace wl::ads {

/// Takes "--ads fill|empty" out of argv, so the rest of the command line parses as before,
/// and keeps the choice for addAdScriptCommands; false after printing why on a bad value.
bool takeAdsOption(int& argc, char** argv);

/// Gives the engine's ads the command line's choice, if any, and adds the "ads" command.
void addAdScriptCommands(ScriptRunner& runner, Engine& engine);

}  // namespace wl::ads
