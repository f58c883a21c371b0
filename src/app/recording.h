#pragma once
// A recording of a run: a text file of JSON lines, in the order the run wrote them.
//   {"recording":1,"seed":S,"scene":NAME,"ads":{"fill_rate":F,"load_seconds":L},"prefs":{KEY:VALUE,...},
//    "globals":[NAME,...]}
//   {"frame":N,"input":[WORD,...]}    input before frame N+1 (N frames had run), in order
//   {"frame":N,"check":{...}}         the state's digest after N frames, every second
//   {"end":N}                         the run lasted N frames (missing when it was cut short)
// Input words, as the game's input hears them (engine/input_words.h):
//   ["stick",X,Y] ["release"] ["press",ID,PATH] ["place",ID,PATH,X,Y,Z]   joystick and controls
//   ["ad",CONTROL]                    a control of the shown advertisement
//   ["ad-settings",FILL,DELAY]        the offline ads' fill rate and load time
//   ["script",WORD,...]               a script's set, call or spawn
// Numbers are written so they read back to the same bits.
//
// What a run cannot write is an error naming the file and the line: frames never go back, a
// check comes every second, and nothing lies more than a second past the last check (or frame
// 0 before the first), so a replay lasts at most a second per check the file holds; the end
// is the last check.
#include <cstdint>
#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/json_fwd.h"
#include "engine/state_digest.h"

namespace wl {

/// A recording that cannot be read or played; the message names the file and the line.
class RecordingError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct Recording {
  static constexpr std::uint64_t kCheckEvery = 60;  ///< frames: one second

  std::string file;  ///< as errors name it
  std::uint32_t seed = 1;
  std::string scene;
  float fillRate = 1, loadSeconds = 0;
  std::vector<std::pair<std::string, int>> prefs;  ///< the saved progress when the run began
  struct Input {
    std::uint64_t frame;
    std::vector<std::string> words;  ///< checked: a known kind, its word count and numbers
    int line;
  };
  std::vector<Input> inputs;
  struct Check {
    std::uint64_t frame;
    StateDigest digest;
  };
  std::vector<Check> checks;
  std::uint64_t frames = 0;  ///< how long the run lasted, or the last frame the file reaches
  bool complete = false;

  /// Throws RecordingError.
  static Recording read(const std::filesystem::path& file);
  static Recording read(std::istream& in, const std::string& file);
  /// "FILE:LINE: why".
  std::string at(int line, const std::string& why) const;
};

/// A digest as a recording holds it: each part folded to 32 bits, so a second's check stays small.
nlohmann::json digestJson(const StateDigest& d);
/// A digest of this run folded as the recorded ones are.
StateDigest folded(StateDigest d);

}  // namespace wl
