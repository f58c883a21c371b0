/*
 * Turns recording text into a Recording and state digests into the short form the file holds. The
 * stream version of read() parses one line at a time and hands it to a Reader, which fills the
 * Recording and remembers the static field names and the last frame seen, since later lines are
 * judged against both. Problems are thrown as plain exceptions inside and gain the file and line
 * in one place, read(). digestJson() writes what digestFrom() reads back, and folded() brings a
 * live digest to the same 32 bits so the two can be compared.
 */
#include "app/recording.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>

#include "engine/json.h"
#include "engine/regular_file.h"
#include "engine/text_values.h"

namespace wl {

namespace {

// XORs the high half into the low one and keeps 32 bits: 0x100000003 gives 1 ^ 3 = 2. A value
// already folded has a zero high half and comes out unchanged.
std::uint64_t fold(std::uint64_t v) { return (v ^ (v >> 32)) & 0xffffffffu; }

// No padding, so zero is written as "0" and the length varies from one to eight digits.
std::string hex(std::uint64_t v) {
  std::ostringstream out;
  out << std::hex << fold(v);
  return out.str();
}

/// A folded digest as the file writes it: one to eight hexadecimal digits.
std::uint64_t digestOf(const Json& j) {
  // A value that is not a string becomes empty text and fails the test below with the same
  // message.
  const std::string text = j.is_string() ? j.get<std::string>() : "";
  // Tested before stoull, which by itself would also take leading spaces, a sign or a 0x prefix.
  // Eight digits at most keep the result within 32 bits.
  if (text.empty() || text.size() > 8 || text.find_first_not_of("0123456789abcdef") != std::string::npos)
    throw std::invalid_argument(codec::quote(j.dump()) + " is not a digest");
  return std::stoull(text, nullptr, 16);
}

// Looks before indexing, because operator[] on a const object must not be given a missing key. The
// reference points into `j` and lives no longer than it.
const Json& member(const Json& j, const char* key) {
  if (!j.is_object() || !j.contains(key)) throw std::invalid_argument(std::string("no '") + key + "'");
  return j[key];
}

// A whole number from 0 to `most`; anything else in the file (a float, a number beyond) is an error.
std::uint64_t count(const Json& j, std::uint64_t most) {
  // The sign is tested before the unsigned read: -1 would otherwise wrap to the largest 64-bit
  // number and pass when `most` is that number. 1.0 is refused too, being a float.
  if (!j.is_number_integer() || (!j.is_number_unsigned() && j.get<std::int64_t>() < 0) || j.get<std::uint64_t>() > most)
    throw std::invalid_argument(codec::quote(j.dump()) + " is not a count up to " + std::to_string(most));
  return j.get<std::uint64_t>();
}

std::string text(const Json& j, const char* what) {
  if (!j.is_string()) throw std::invalid_argument(std::string(what) + " is not a text");
  return j.get<std::string>();
}

/// The recorded digest; the names of the static fields come from the file's first line, and an
/// object's path is not kept (the replay names it by the path its id has there).
StateDigest digestFrom(const Json& j, const std::vector<std::string>& globalNames) {
  StateDigest d;
  d.counters = digestOf(member(j, "counters"));
  d.ads = digestOf(member(j, "ads"));
  const Json& globals = member(j, "globals");
  if (!globals.is_array() || globals.size() != globalNames.size())
    throw std::invalid_argument("a check with other static fields than the first line names");
  // Digests are matched to names by position, which is why the counts had to agree above.
  for (std::size_t i = 0; i < globals.size(); ++i) d.globals[globalNames[i]] = digestOf(globals[i]);
  const Json& objects = member(j, "objects");
  if (!objects.is_array()) throw std::invalid_argument("the objects of a check are not a list");
  for (auto& o : objects) {
    if (!o.is_array() || o.size() != 2) throw std::invalid_argument("an object of a check is not [ID, DIGEST]");
    d.objects.push_back({codec::intOf(o[0]), "", digestOf(o[1])});
  }
  return d;
}

/// Reads the file line by line, holding it to what a run writes.
class Reader {
public:
  explicit Reader(Recording& r) : r_(r) {}

  void line(const Json& j, int number) {
    if (number == 1) return header(j);
    if (!j.is_object()) throw std::invalid_argument("a line that is not a JSON object");
    if (r_.complete) throw std::invalid_argument("a line after the end");
    if (j.contains("end")) return end(count(j["end"], kAnyFrame));
    const std::uint64_t frame = advance(count(member(j, "frame"), kAnyFrame));
    if (j.contains("input")) return input(frame, j["input"], number);
    if (!j.contains("check")) throw std::invalid_argument("a line that is neither an input, a check nor the end");
    // After a check at 120 the next may lie at 121 to 180; a run's closing check can fall short of
    // the full 60. A first check at frame 0 is allowed because the list is still empty then.
    if (frame > reach() || (!r_.checks.empty() && frame == r_.checks.back().frame))
      throw std::invalid_argument("a check at frame " + std::to_string(frame) + " after the one at frame " +
                                  std::to_string(lastCheck()) + ": a run writes one every " +
                                  std::to_string(Recording::kCheckEvery) + " frames");
    r_.checks.push_back({frame, digestFrom(j["check"], globalNames_)});
    r_.frames = frame;
  }

private:
  // Any count a line can hold: how far frames may go is the checks' business (reach()).
  static constexpr std::uint64_t kAnyFrame = std::numeric_limits<std::uint64_t>::max();

  void header(const Json& j) {
    if (!j.is_object() || !j.contains("recording") || j["recording"] != 1)
      throw std::invalid_argument("not a recording of this game");
    r_.seed = static_cast<std::uint32_t>(count(member(j, "seed"), std::numeric_limits<std::uint32_t>::max()));
    r_.scene = text(member(j, "scene"), "the scene");
    const Json& ads = member(j, "ads");
    r_.fillRate = codec::floatOf(member(ads, "fill_rate"));
    r_.loadSeconds = codec::floatOf(member(ads, "load_seconds"));
    if (r_.fillRate < 0 || r_.fillRate > 1) throw std::invalid_argument("a fill rate outside 0..1");
    if (r_.loadSeconds < 0) throw std::invalid_argument("a negative load time");
    const Json& prefs = member(j, "prefs");
    if (!prefs.is_object()) throw std::invalid_argument("the saved progress is not an object");
    // Values go through intOf, so a preference that is not an integer fails here and not when the
    // store is filled.
    for (auto& [key, value] : prefs.items()) r_.prefs.emplace_back(key, codec::intOf(value));
    const Json& globals = member(j, "globals");
    if (!globals.is_array()) throw std::invalid_argument("the static fields are not a list");
    for (auto& g : globals) globalNames_.push_back(text(g, "a static field's name"));
  }

  std::uint64_t lastCheck() const { return r_.checks.empty() ? 0 : r_.checks.back().frame; }
  /// The furthest frame the next line may have: a run writes a check every second.
  std::uint64_t reach() const { return lastCheck() + Recording::kCheckEvery; }

  /// Frames go forward line by line.
  std::uint64_t advance(std::uint64_t frame) {
    // Equal frames are fine: several inputs, or a check and the inputs after it, can share one.
    if (frame < last_)
      throw std::invalid_argument("frame " + std::to_string(frame) + " after frame " + std::to_string(last_) +
                                  ": a run's lines go forward");
    last_ = frame;
    return frame;
  }

  void input(std::uint64_t frame, const Json& words, int number) {
    // One frame tighter than for checks: with the last check at 120, inputs may lie at 120 to 179,
    // because the check at 180 has to be in the file before an input at 180.
    if (frame >= reach())
      throw std::invalid_argument("an input at frame " + std::to_string(frame) + ", a second or more past " +
                                  (r_.checks.empty() ? std::string("the start") :
                                                       "the check at frame " + std::to_string(lastCheck())));
    if (!words.is_array() || words.empty()) throw std::invalid_argument("an input is a list of words");
    std::vector<std::string> w;
    for (auto& word : words) w.push_back(text(word, "an input's word"));
    // The line number is kept so that Replayer can name it when the words turn out to be wrong.
    r_.inputs.push_back({frame, std::move(w), number});
    // Without an end line, the run's length is the furthest frame reached by an input or a check.
    r_.frames = std::max(r_.frames, frame);
  }

  void end(std::uint64_t frame) {
    // Both tests count: with a check at 120 and an input at 130, an end at 120 goes backwards and
    // one at 130 has no check.
    if (frame < last_ || frame != lastCheck())
      throw std::invalid_argument("the end at frame " + std::to_string(frame) + " is not that of the last check (" +
                                  std::to_string(lastCheck()) + ")");
    r_.frames = frame;
    r_.complete = true;
  }

  Recording& r_;
  std::vector<std::string> globalNames_;
  std::uint64_t last_ = 0;
};

}  // namespace

std::string Recording::at(int line, const std::string& why) const { return file + ":" + std::to_string(line) + ": " + why; }

Recording Recording::read(const std::filesystem::path& file) {
  FileProblem problem;
  const auto contents = readFile(file, problem);
  if (!contents) throw RecordingError("cannot read recording " + file.string() + " (" + problem.why + ")");
  std::istringstream in(*contents);
  return read(in, file.string());
}

Recording Recording::read(std::istream& in, const std::string& file) {
  Recording r;
  r.file = file;
  Reader reader(r);
  std::string text;
  int line = 1;
  for (; std::getline(in, text); ++line) {
    if (text.empty()) continue;
    try {
      reader.line(Json::parse(text), line);
    } catch (const std::exception& e) {
      // JSON syntax errors and the Reader's complaints both end up here and leave as one error
      // type.
      throw RecordingError(r.at(line, e.what()));
    }
  }
  // Reached with no scene when the file had no lines to read, or when its header gives an empty
  // scene name.
  if (r.scene.empty()) throw RecordingError(r.at(1, "an empty recording"));
  return r;
}

Json digestJson(const StateDigest& d) {
  Json globals = Json::array();
  for (auto& [name, digest] : d.globals) globals.push_back(hex(digest));
  Json objects = Json::array();
  // The path is left out; digestFrom() puts an empty one in its place.
  for (auto& o : d.objects) objects.push_back(Json::array({o.id, hex(o.digest)}));
  return {{"counters", hex(d.counters)}, {"ads", hex(d.ads)}, {"globals", globals}, {"objects", objects}};
}

StateDigest folded(StateDigest d) {
  d.counters = fold(d.counters);
  d.ads = fold(d.ads);
  for (auto& [name, digest] : d.globals) digest = fold(digest);
  for (auto& o : d.objects) o.digest = fold(o.digest);
  return d;
}

}  // namespace wl
