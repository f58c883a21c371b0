/*
 * Turns script text into commands and carries them out on the engine. parse splits the text and
 * checks each line against the command table, while argument values are read only when a command's
 * handler runs. A handler that cannot do its work calls ScriptCommand::fail, which throws with the
 * file and line. Commands run either at once through run, where frame commands step the pipeline
 * themselves, or from beforeFrame once start has been called. In that second mode a frame command
 * only adds to pending_, and beforeFrame uses it up one frame at a time.
 */
#include "backends/headless/script.h"

#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>

#include "engine/dump.h"
#include "engine/fields.h"
#include "engine/game_input.h"
#include "engine/input_words.h"
#include "platform/joystick.h"

namespace wl {

namespace {

constexpr std::size_t kMaxLineBytes = 4096;  // far above any real command
constexpr std::size_t kMaxMessageBytes = 400;

// Lines are split at '\n' alone, so a CRLF script leaves a '\r' at the end; counting it as blank
// lets a '#' just before it still start a comment.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

void ScriptCommand::fail(const std::string& why) const {
  // Tokens are quoted cut already; this bounds what several of them add up to.
  const std::string shown = why.size() > kMaxMessageBytes ? why.substr(0, kMaxMessageBytes) + "..." : why;
  throw ScriptError(file + ":" + std::to_string(line) + ": " + shown);
}

namespace {

// Index 0 is the command word, so the first argument is 1. A parse error becomes a ScriptError,
// which adds the file and line; fail never returns, so the catch needs no return value.
float number(const ScriptCommand& c, std::size_t i) {
  try {
    return codec::parseFloat(c.words.at(i));
  } catch (const std::invalid_argument& e) {
    c.fail(e.what());
  }
}

long count(const ScriptCommand& c, std::size_t i) {
  try {
    const int n = codec::parseInt(c.words.at(i));
    // This throws a ScriptError, a runtime_error; the catch below takes only invalid_argument, a
    // logic_error, and lets it pass unchanged.
    if (n < 0) c.fail("a count cannot be negative");
    return n;
  } catch (const std::invalid_argument& e) {
    c.fail(e.what());
  }
}

/// Splits "PATH:Class.member" (PATH may hold '/'; the class is before the last '.').
void splitMember(const ScriptCommand& c, const std::string& text, std::string& path, std::string& cls,
                 std::string& member) {
  // "Canvas/Shop:Panel.open" gives the path "Canvas/Shop", the class "Panel" and the member
  // "open". Without a colon the path comes out empty, which `set` takes as a static field and
  // `call` refuses.
  const auto colon = text.rfind(':');
  const std::string rest = colon == std::string::npos ? text : text.substr(colon + 1);
  path = colon == std::string::npos ? "" : text.substr(0, colon);
  const auto dot = rest.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size()) c.fail("expected Class.name in " + codec::quote(text));
  cls = rest.substr(0, dot);
  member = rest.substr(dot + 1);
}

}  // namespace

// The handlers capture `this`, so the runner must stay where it was built while its commands can
// run. The two numbers bound the words after the command word.
ScriptRunner::ScriptRunner(FramePipeline& pipeline, std::ostream& out)
    : pipeline_(pipeline), engine_(pipeline.engine()), out_(out) {
  addCommand("frames", 1, 1, [this](const ScriptCommand& c) { runFrames(count(c, 1)); });
  addCommand("seconds", 1, 1, [this](const ScriptCommand& c) {
    const float t = number(c, 1);
    if (t < 0) c.fail("a time cannot be negative");
    // Rounds to the nearest whole frame: at 60 frames a second, 0.51 seconds is 30.6 frames and
    // runs 31.
    const double frames = std::round(static_cast<double>(t) / FramePipeline::kFrameSeconds);
    // Tested before the cast, because converting a double too large for the integer type is
    // undefined. The int limit also holds where long has only 32 bits.
    if (frames > std::numeric_limits<int>::max()) c.fail(c.words[1] + " seconds is out of range");
    runFrames(static_cast<long>(frames));
  });
  addCommand("dump", 0, 0, [this](const ScriptCommand&) { dump(); });
  addCommand("click", 1, 1, [this](const ScriptCommand& c) {
    std::string why;
    // A refused click is only noted on stderr and the script goes on, whereas a path that matches
    // no object throws from findObject.
    if (!engine_.input().press(findObject(c, c.words[1], true), why))
      std::cerr << c.file << ":" << c.line << ": click ignored: " << why << '\n';
  });
  addCommand("tap", 2, 2, [this](const ScriptCommand& c) {
    const float x = number(c, 1), y = number(c, 2);
    if (x < 0 || y < 0 || x > kCanvasWidth || y > kCanvasHeight) c.fail("a tap lies on the 720 x 1280 screen");
    Controls& controls = pipeline_.controls();
    // The draw list is built at the moment of the tap, so it shows what earlier commands have
    // changed.
    controls.tap({x, y}, buildDrawList(engine_, controls.look()));
  });
  addCommand("stick", 2, 2, [this](const ScriptCommand& c) {
    const float x = number(c, 1), y = number(c, 2);
    if (std::fabs(x) > 1 || std::fabs(y) > 1) c.fail("stick values lie in -1..1");
    Joystick* j = engine_.joystick();
    if (!j) c.fail("the scene has no joystick");
    if (!j->enabled) std::cerr << c.file << ":" << c.line << ": stick ignored: the joystick is not active\n";
    engine_.input().drag(*j, x, y);
  });
  addCommand("release", 0, 0, [this](const ScriptCommand& c) {
    Joystick* j = engine_.joystick();
    if (!j) c.fail("the scene has no joystick");
    engine_.input().release(*j);
  });
  addCommand("set", 2, 2, [this](const ScriptCommand& c) {
    std::string path, cls, field;
    splitMember(c, c.words[1], path, cls, field);
    const ClassInfo* info = engine_.registry().find(cls);
    if (!info) c.fail("no class " + codec::quote(cls));
    try {
      // A static field belongs to no object, so it is set with a null instance and no scene
      // lookup.
      if (path.empty()) {
        const FieldInfo* f = info->staticField(field);
        if (!f) c.fail("no static field " + codec::quote(cls + "." + field));
        setField(*f, nullptr, c.words[2]);
        return;
      }
      const FieldInfo* f = info->field(field);
      if (!f) c.fail("no field " + codec::quote(cls + "." + field));
      SceneObject& o = findObject(c, path, true);
      // The first component of exactly this registered class is the one set; later ones of the
      // same class on the object stay as they are.
      for (auto& comp : o.components())
        if (engine_.registry().classOf(*comp) == info) {
          engine_.setField(*comp, *f, c.words[2]);
          return;
        }
      c.fail("object " + codec::quote(path) + " has no " + cls);
    } catch (const std::invalid_argument& e) {
      c.fail(e.what());
    }
  });
  addCommand("call", 1, 2, [this](const ScriptCommand& c) {
    std::string path, cls, name;
    splitMember(c, c.words[1], path, cls, name);
    if (path.empty()) c.fail("expected PATH:Class.operation");
    const ClassInfo* info = engine_.registry().find(cls);
    // An unknown class leaves `op` null too, so both mistakes end in the same message.
    const OpInfo* op = info ? info->op(name) : nullptr;
    if (!op) c.fail("no operation " + codec::quote(cls + "." + name));
    int arg = 0;
    if (op->arity == 1) {
      if (c.words.size() != 3) c.fail(name + " takes one argument");
      const std::string& a = c.words[2];
      try {
        // An operation gets its argument as an int: "true" passes 1, "false" passes 0, and any
        // other word must parse as an integer.
        arg = a == "true" ? 1 : a == "false" ? 0 : codec::parseInt(a);
      } catch (const std::invalid_argument& e) {
        c.fail(e.what());
      }
    } else if (c.words.size() != 2) {
      c.fail(name + " takes no argument");
    }
    SceneObject& o = findObject(c, path, true);
    for (auto& comp : o.components())
      if (engine_.registry().classOf(*comp) == info) {
        Component* self = comp.get();
        engine_.guard([op, self, arg] { op->call(*self, arg); });
        // Leave the loop at once: the operation may have changed the object's components, and the
        // iteration must not go on over them.
        return;
      }
    c.fail("object " + codec::quote(path) + " has no " + cls);
  });
  addCommand("spawn", 3, 4, [this](const ScriptCommand& c) {
    const float x = number(c, 2), y = number(c, 3);
    // Five words, the command's own included, mean a parent was given. It is looked up before
    // anything is made, so a wrong path leaves no stray object in the scene.
    SceneObject* parent = c.words.size() == 5 ? &findObject(c, c.words[4], true) : nullptr;
    try {
      Template t = engine_.loadTemplate(c.words[1]);
      SceneObject& o = engine_.instantiate(t, {x, y, 0}, 0);
      if (parent) o.setParent(parent, false);
    } catch (const Missing& e) {
      c.fail(e.what());
    }
  });
  // Has to follow the addCommand calls, since each of them stores a fresh entry with `heard`
  // false.
  for (const char* changes : {"set", "call", "spawn"}) commands_[changes].heard = true;
}

// Without this the pipeline would keep calling a listener that no longer exists.
ScriptRunner::~ScriptRunner() { pipeline_.remove(*this); }

void ScriptRunner::addCommand(const std::string& word, int minArgs, int maxArgs, Handler h) {
  // A word that is already known gets its whole entry replaced, its `heard` mark included.
  commands_[word] = Entry{minArgs, maxArgs, std::move(h)};
}

namespace {

// One line without its end, read only up to the limit so an endless line costs no memory;
// false when the input is used up.
bool readLine(std::istream& in, std::string& text, const ScriptCommand& where) {
  text.clear();
  std::streambuf* buffer = in.rdbuf();
  int c = EOF;
  // Reads from the buffer directly, so the stream's own state flags are not updated; the end of
  // input shows only in `c`.
  while (buffer && (c = buffer->sbumpc()) != EOF && c != '\n') {
    // Tested before the byte is added: a line of exactly 4096 bytes passes, and the next byte
    // fails it.
    if (text.size() == kMaxLineBytes) where.fail("the line is longer than " + std::to_string(kMaxLineBytes) + " bytes");
    text.push_back(static_cast<char>(c));
  }
  // An empty line still counts as a line, and so does a last line without '\n'; only an end of
  // input with nothing read gives false.
  return c == '\n' || !text.empty();
}

// A comment starts at a '#' that opens the line, or that stands after a blank with a blank or the
// end of the line after it; "#12" names an object.
void dropComment(std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first != std::string::npos && text[first] == '#') {
    text.clear();
    return;
  }
  // Starts at 1 because each step looks at the character before; a '#' at 0 was dealt with above.
  for (std::size_t i = 1; i < text.size(); ++i)
    if (text[i] == '#' && blank(text[i - 1]) && (i + 1 == text.size() || blank(text[i + 1]))) {
      text.erase(i);
      return;
    }
}

}  // namespace

std::vector<ScriptCommand> ScriptRunner::parse(std::istream& in, const std::string& file) const {
  std::vector<ScriptCommand> out;
  std::string text;
  // Blank and comment lines are counted too, so the numbers in messages match the file. The
  // command without words passed here only tells readLine where to report a failure.
  for (int line = 1; readLine(in, text, ScriptCommand{file, line, {}}); ++line) {
    dropComment(text);
    ScriptCommand c{file, line, {}};
    std::istringstream words(text);
    for (std::string w; words >> w;) c.words.push_back(w);
    if (c.words.empty()) continue;
    // One bad line throws away the whole parse, so a wrong word near the end is reported before
    // the first command has run.
    check(c);
    out.push_back(std::move(c));
  }
  return out;
}

void ScriptRunner::check(const ScriptCommand& c) const {
  if (c.words.empty()) c.fail("an empty command");
  auto it = commands_.find(c.words[0]);
  if (it == commands_.end()) c.fail("unknown command " + codec::quote(c.words[0]));
  const int args = static_cast<int>(c.words.size()) - 1;
  if (args < it->second.minArgs || args > it->second.maxArgs)
    c.fail("'" + c.words[0] + "' takes " + std::to_string(it->second.minArgs) +
           (it->second.maxArgs != it->second.minArgs ? " to " + std::to_string(it->second.maxArgs) : "") +
           " argument(s)");
}

void ScriptRunner::run(const ScriptCommand& c) {
  const Entry& e = commands_.at(c.words[0]);
  // The reference stays good even if the handler adds commands, as a std::map does not move its
  // entries on insertion.
  e.run(c);
  // Reached only when the handler did not throw, so a failed command is not reported to the input.
  if (!e.heard) return;
  std::vector<std::string> words{input::kScript};
  words.insert(words.end(), c.words.begin(), c.words.end());
  engine_.input().report(words);
}

void ScriptRunner::runFrames(long frames) {
  // While stepping, commands run from beforeFrame, inside a frame of the pipeline. Running frames
  // here would nest them, so they are only noted as owed.
  if (stepping_) {
    pending_ += frames;
    return;
  }
  for (long i = 0; i < frames; ++i)
    if (!pipeline_.runFrame()) return;
}

void ScriptRunner::start(std::vector<ScriptCommand> script) {
  script_ = std::move(script);
  cursor_ = 0;
  pending_ = 0;
  // A second start swaps in the new script but must not register the listener again.
  if (!stepping_) pipeline_.add(ListenerOrder::kScript, *this);
  stepping_ = true;
}

bool ScriptRunner::beforeFrame() {
  if (!stepping_) return true;
  // For "frames 2" then "dump", the first call sets pending_ to 2 and leaves 1, the second leaves
  // 0, and the third runs the dump and returns false. "frames 0" adds nothing, so the next command
  // runs in the same call.
  while (pending_ == 0) {
    if (cursor_ >= script_.size()) return false;
    // The cursor moves on before the command runs, so one that throws is not run again by a later
    // call.
    run(script_[cursor_++]);
  }
  --pending_;
  return true;
}

void ScriptRunner::dump() {
  // A text set by a script may be any bytes; what is not UTF-8 is shown as U+FFFD.
  out_ << dumpState(engine_).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

SceneObject& ScriptRunner::findObject(const ScriptCommand& c, const std::string& path, bool preferTop) const {
  const auto all = engine_.objectsInOrder();
  if (!path.empty() && path[0] == '#') {
    int id = 0;
    try {
      id = codec::parseInt(path.substr(1));
    } catch (const std::invalid_argument&) {
      c.fail(codec::quote(path) + " is not an object id");
    }
    for (SceneObject* o : all)
      if (o->id() == id && !o->destroyed()) return *o;
    c.fail("no object with id " + codec::quote(path.substr(1)));
  }
  // Where several objects share a path, the one drawn on top (the last active one) wins.
  SceneObject* found = nullptr;
  for (SceneObject* o : all) {
    if (o->destroyed() || o->path() != path) continue;
    // With preferTop a later match replaces the found one if it is active or the found one is not.
    // An active object followed by an inactive one keeps the first; two inactive ones give the
    // later. Without preferTop the first match stays.
    if (!found || (preferTop && (o->activeInHierarchy() || !found->activeInHierarchy()))) found = o;
  }
  if (!found) c.fail("no object at " + codec::quote(path));
  return *found;
}

}  // namespace wl
