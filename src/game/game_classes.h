#pragma once
// The game's script classes, registered in one explicit list, and the start-up rule for
// scenes opened directly.
#include <string>

namespace wl {

class Registry;

void registerGameClasses(Registry& r);
/// Opening "Main" or "Game" directly first loads the saved progress, as entering the hub does.
void beforeOpeningScene(const std::string& scene);

}  // namespace wl
