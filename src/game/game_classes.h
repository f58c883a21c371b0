#pragma once
// The game's script classes, registered in one explicit list, and the start-up rule for
// scenes opened directly.
#include <string>

namespace wl {

class Registry;

void registerGameClasses(Registry& r);
/// Before the first scene, whichever it is: the player's sound switches are loaded and applied.
/// Opening "Main" or "Game" directly then loads the saved progress, as entering the hub does.
void beforeOpeningScene(const std::string& scene);

}  // namespace wl
