#include "app/recorder.h"

#include "app/recording.h"
#include "engine/json.h"
#include "engine/regular_file.h"
#include "engine/state_digest.h"

namespace wl {

namespace {

void writeLine(std::ofstream& out, const nlohmann::json& j) {
  out << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace

Recorder::Recorder(const std::filesystem::path& file, Engine& engine, ads::OfflineAds& ads)
    : engine_(engine) {
  if (std::string why; !openForWriting(out_, file, why))
    throw RecordingError("cannot write recording " + file.string() + " (" + why + ")");
  nlohmann::json prefs = nlohmann::json::object();
  for (auto& [key, value] : engine.prefs().all()) prefs[key] = value;
  nlohmann::json globals = nlohmann::json::array();
  for (auto& [name, digest] : digestState(engine).globals) globals.push_back(name);
  writeLine(out_, {{"recording", 1},
                   {"seed", engine.seed()},
                   {"scene", engine.sceneName()},
                   {"ads", {{"fill_rate", ads.settings().fillRate}, {"load_seconds", ads.settings().loadSeconds}}},
                   {"prefs", prefs},
                   {"globals", globals}});
  engine.input().listen(*this);
  // The opening state, which Replayer compares in its constructor.
  check();
}

Recorder::~Recorder() { engine_.input().forget(*this); }

void Recorder::heard(const GameInput::Words& words) { writeLine(out_, {{"frame", engine_.frame()}, {"input", words}}); }

void Recorder::afterFrame() {
  if (engine_.frame() % Recording::kCheckEvery == 0) check();
}

void Recorder::check() {
  writeLine(out_, {{"frame", engine_.frame()}, {"check", digestJson(digestState(engine_))}});
  out_.flush();
}

void Recorder::finish() {
  if (finished_) return;
  finished_ = true;
  // A run of 150 frames gets a check at 150 here; one of 120 already has its last, and the reader
  // refuses two at one frame.
  if (engine_.frame() % Recording::kCheckEvery != 0) check();
  writeLine(out_, {{"end", engine_.frame()}});
  out_.flush();
}

}  // namespace wl
