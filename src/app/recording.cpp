#include "app/recording.h"

#include <cstdint>
#include <iostream>
#include <limits>
#include <sstream>

#include "engine/input_words.h"
#include "engine/json.h"
#include "engine/memory_preference_store.h"
#include "platform/joystick.h"

namespace wl {

namespace {

// Digests are kept to 32 bits in the file: a second's check stays small.
std::string hex(std::uint64_t v) {
  std::ostringstream out;
  out << std::hex << ((v ^ (v >> 32)) & 0xffffffffu);
  return out.str();
}
std::uint64_t fold(std::uint64_t v) { return (v ^ (v >> 32)) & 0xffffffffu; }
std::uint64_t fromHex(const Json& j) { return std::stoull(j.get<std::string>(), nullptr, 16); }

// A whole number from 0 to `most`; anything else in the file (a float, a number beyond) is an error.
std::uint64_t count(const Json& j, std::uint64_t most) {
  if (!j.is_number_integer() || (!j.is_number_unsigned() && j.get<std::int64_t>() < 0) || j.get<std::uint64_t>() > most)
    throw std::invalid_argument(j.dump() + " is not a count up to " + std::to_string(most));
  return j.get<std::uint64_t>();
}

Json digestJson(const StateDigest& d) {
  Json globals = Json::array();
  for (auto& [name, digest] : d.globals) globals.push_back(hex(digest));
  Json objects = Json::array();
  for (auto& o : d.objects) objects.push_back(Json::array({o.id, hex(o.digest)}));
  return {{"counters", hex(d.counters)}, {"ads", hex(d.ads)}, {"globals", globals}, {"objects", objects}};
}

/// The recorded digest; the names of the static fields come from the file's first line, and an
/// object's path is not kept (the replay names it by the path its id has there).
StateDigest digestFrom(const Json& j, const std::vector<std::string>& globalNames) {
  StateDigest d;
  d.counters = fromHex(j.at("counters"));
  d.ads = fromHex(j.at("ads"));
  const Json& globals = j.at("globals");
  if (globals.size() != globalNames.size()) throw std::invalid_argument("a check with the wrong number of static fields");
  for (std::size_t i = 0; i < globals.size(); ++i) d.globals[globalNames[i]] = fromHex(globals[i]);
  for (auto& o : j.at("objects")) d.objects.push_back({codec::intOf(o.at(0)), "", fromHex(o.at(1))});
  return d;
}

/// A replayed digest folded as the recorded ones are.
StateDigest folded(StateDigest d) {
  d.counters = fold(d.counters);
  d.ads = fold(d.ads);
  for (auto& [name, digest] : d.globals) digest = fold(digest);
  for (auto& o : d.objects) o.digest = fold(o.digest);
  return d;
}

void writeLine(std::ofstream& out, const Json& j) { out << j.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n'; }

}  // namespace

Recording Recording::read(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw RecordingError("cannot read recording " + file.string());
  Recording r;
  std::vector<std::string> globalNames;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    if (text.empty()) continue;
    try {
      const Json j = Json::parse(text);
      if (line == 1) {
        if (!j.contains("recording") || j["recording"] != 1) throw std::invalid_argument("not a recording of this game");
        r.seed = static_cast<std::uint32_t>(count(j.at("seed"), std::numeric_limits<std::uint32_t>::max()));
        r.scene = j.at("scene").get<std::string>();
        r.fillRate = codec::floatOf(j.at("ads").at("fill_rate"));
        r.loadSeconds = codec::floatOf(j.at("ads").at("load_seconds"));
        for (auto& [key, value] : j.at("prefs").items()) r.prefs.emplace_back(key, codec::intOf(value));
        globalNames = j.at("globals").get<std::vector<std::string>>();
      } else if (j.contains("end")) {
        r.frames = count(j["end"], std::numeric_limits<std::uint64_t>::max());
        r.complete = true;
      } else {
        const std::uint64_t frame = count(j.at("frame"), std::numeric_limits<std::uint64_t>::max());
        if (j.contains("input")) r.inputs.push_back({frame, j["input"].get<std::vector<std::string>>()});
        else r.checks.push_back({frame, digestFrom(j.at("check"), globalNames)});
        if (!r.complete) r.frames = std::max(r.frames, frame);
      }
    } catch (const std::exception& e) {
      throw RecordingError(file.string() + ":" + std::to_string(line) + ": " + e.what());
    }
  }
  if (r.scene.empty()) throw RecordingError(file.string() + ": empty recording");
  return r;
}

std::unique_ptr<PreferenceStore> recordedProgress(const Recording& r) {
  auto store = std::make_unique<MemoryPreferenceStore>();
  for (auto& [key, value] : r.prefs) store->setInt(key, value);
  return store;
}

Recorder::Recorder(const std::filesystem::path& file, Engine& engine, ScriptRunner& runner, ads::OfflineAds& ads)
    : engine_(engine), out_(file) {
  if (!out_) throw RecordingError("cannot write recording " + file.string());
  Json prefs = Json::object();
  for (auto& [key, value] : engine.prefs().all()) prefs[key] = value;
  Json globals = Json::array();
  for (auto& [name, digest] : digestState(engine).globals) globals.push_back(name);
  writeLine(out_, {{"recording", 1},
                   {"seed", engine.seed()},
                   {"scene", engine.sceneName()},
                   {"ads", {{"fill_rate", ads.settings().fillRate}, {"load_seconds", ads.settings().loadSeconds}}},
                   {"prefs", prefs},
                   {"globals", globals}});
  engine.listenToInput([this](const std::vector<std::string>& words) { input(words); });
  ads.screen().onControl = [this](const std::string& control) { input({"ad", control}); };
  runner.afterCommand = [this, &ads](const ScriptCommand& c) {
    const std::string& word = c.words[0];
    if (word == "set" || word == "call" || word == "spawn") {
      std::vector<std::string> words{"script"};
      words.insert(words.end(), c.words.begin(), c.words.end());
      input(words);
    } else if (word == "ads" && (c.words[1] == "fill" || c.words[1] == "empty" || c.words[1] == "delay")) {
      input({"ad-settings", input::exact(ads.settings().fillRate), input::exact(ads.settings().loadSeconds)});
    }
  };
  runner.afterFrame = [this] {
    if (engine_.frame() % kCheckEvery == 0) check();
  };
  check();
}

Recorder::~Recorder() { engine_.listenToInput(nullptr); }

void Recorder::input(const std::vector<std::string>& words) {
  writeLine(out_, {{"frame", engine_.frame()}, {"input", words}});
}

void Recorder::check() {
  writeLine(out_, {{"frame", engine_.frame()}, {"check", digestJson(digestState(engine_))}});
  out_.flush();
}

void Recorder::finish() {
  if (finished_) return;
  finished_ = true;
  if (engine_.frame() % kCheckEvery != 0) check();
  writeLine(out_, {{"end", engine_.frame()}});
  out_.flush();
}

Replayer::Replayer(Recording recording, Engine& engine, ScriptRunner& runner, ads::OfflineAds& ads)
    : recording_(std::move(recording)), engine_(engine), runner_(runner), ads_(ads) {
  runner.beforeFrame = [this] { beforeFrame(); };
  runner.afterFrame = [this] { afterFrame(); };
  afterFrame();  // the state as the first scene opened
}

void Replayer::beforeFrame() {
  while (divergence_.empty() && nextInput_ < recording_.inputs.size() &&
         recording_.inputs[nextInput_].frame == engine_.frame())
    apply(recording_.inputs[nextInput_++].words);
}

void Replayer::afterFrame() {
  while (nextCheck_ < recording_.checks.size() && recording_.checks[nextCheck_].frame < engine_.frame()) ++nextCheck_;
  if (!divergence_.empty() || nextCheck_ == recording_.checks.size() ||
      recording_.checks[nextCheck_].frame != engine_.frame())
    return;
  const std::string what = firstDifference(recording_.checks[nextCheck_++].digest, folded(digestState(engine_)));
  ++checked_;
  if (!what.empty()) differ(what);
}

void Replayer::differ(const std::string& what) {
  if (divergence_.empty()) divergence_ = "frame " + std::to_string(engine_.frame()) + ": " + what;
}

void Replayer::apply(const std::vector<std::string>& w) {
  auto need = [&](std::size_t n) {
    if (w.size() != n) throw RecordingError("a recorded '" + w[0] + "' has " + std::to_string(w.size()) + " words");
  };
  auto objectOf = [&](const std::string& id, const std::string& path) -> SceneObject* {
    for (SceneObject* o : engine_.objectsInOrder())
      if (!o->destroyed() && std::to_string(o->id()) == id) {
        if (o->path() == path) return o;
        differ("the recorded input on #" + id + " '" + path + "' finds '" + o->path() + "' there");
        return nullptr;
      }
    differ("the recorded input on #" + id + " '" + path + "' finds no such object");
    return nullptr;
  };
  const std::string& kind = w.at(0);
  std::string why;
  if (kind == "stick" || kind == "release") {
    need(kind == "stick" ? 3 : 1);
    Joystick* j = engine_.joystick();
    if (!j) return differ("a recorded joystick input finds no joystick");
    if (kind == "stick") j->drag(input::exactFloat(w[1]), input::exactFloat(w[2]));
    else j->release();
  } else if (kind == "press") {
    need(3);
    if (SceneObject* o = objectOf(w[1], w[2]); o && !engine_.press(*o, why))
      differ("the recorded press of '" + w[2] + "' is refused: " + why);
  } else if (kind == "place") {
    need(6);
    if (SceneObject* o = objectOf(w[1], w[2]))
      o->setLocalPosition({input::exactFloat(w[3]), input::exactFloat(w[4]), input::exactFloat(w[5])});
  } else if (kind == "ad") {
    need(2);
    ads::AdScreen& s = ads_.screen();
    const std::string& c = w[1];
    const bool done = c == "watch" ? s.watchToEnd(why) : c == "close" ? s.close(why) : c == "skip" ? s.skip(why)
                      : c == "finish" ? s.finish(why) : c == "fail" ? s.fail(why) : (why = "no such control", false);
    if (!done) differ("the recorded ad control '" + c + "' is refused: " + why);
  } else if (kind == "ad-settings") {
    need(3);
    ads_.settings().fillRate = input::exactFloat(w[1]);
    ads_.settings().loadSeconds = input::exactFloat(w[2]);
  } else if (kind == "script") {
    if (w.size() < 2) need(2);
    ScriptCommand c{"recording", 0, std::vector<std::string>(w.begin() + 1, w.end())};
    runner_.run(c);
  } else {
    throw RecordingError("unknown recorded input '" + kind + "'");
  }
}

std::string Replayer::summary() const {
  if (!divergence_.empty()) return "the replay differs from the recording at " + divergence_;
  std::string s = "the replay matches the recording: " + std::to_string(checked_) + " checks over " +
                  std::to_string(engine_.frame()) + " frames";
  if (!recording_.complete) s += " (the recording breaks off there)";
  return s;
}

}  // namespace wl
