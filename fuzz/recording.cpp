// Recordings: any bytes replayed as `wulin --replay FILE` replays them, the session's own
// reading, checks and input included. A bad file is a RecordingError naming its line, never a
// crash, an "internal error" or an endless replay. A replay stops after ten seconds of game
// time, so that a long valid one costs no more than any other input.
#include "app/options.h"
#include "app/session.h"
#include "scratch.h"

using namespace wl;

namespace {
constexpr long kFrameBudget = 600;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quiet();
  static const fuzz::ScratchFolder scratch;
  scratch.put("run.rec", data, size);
  Options options;
  options.headless = true;
  options.replay = scratch.path() / "run.rec";
  try {
    Session session(options, WULIN_ASSETS, false);
    for (long frame = 0; frame < kFrameBudget && session.frame(); ++frame) {
    }
    session.finish();
  } catch (const RecordingError&) {
  }
  return 0;
}
