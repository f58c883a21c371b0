#pragma once
// A battle played by our own player in the test process, frame by frame, with a fixed seed.
#include <string>

#include "autoplay/autoplay.h"
#include "support/battle.h"

namespace wl::test {

class Autoplayed {
public:
  Autoplayed(GameRun::Saved saved, std::uint32_t seed) : run(saved, "Game", seed), player_(run.engine(), run.ads()) {
    run.pipeline().add(ListenerOrder::kAutoplay, player_);
    player_.setEnabled(true);
  }
  ~Autoplayed() { run.pipeline().remove(player_); }

  GameRun run;

private:
  Autoplay player_;
};

}  // namespace wl::test
