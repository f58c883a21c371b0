// Scene and template files that do not load are reported with the file, the object path and
// the field; at run time a missing template stops the operation without a crash.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/engine.h"
#include "game/game_classes.h"
#include "support/probe.h"
#include "support/temp_dir.h"

namespace wl::test {
namespace {

// One row of the table below: `what` becomes the test's name, `scene` is written to disk as it
// stands, and `expected` has to occur somewhere in the message.
struct BadFile {
  std::string what;
  std::string scene;     // the text of scenes/Bad.json
  std::string expected;  // a part of the error message
};

// GoogleTest finds this overload by its name and prints a failing row by its short title instead
// of dumping the struct.
void PrintTo(const BadFile& f, std::ostream* os) { *os << f.what; }

// A scene whose one object holds `levels` objects inside each other.
std::string nestedObjects(int levels) {
  // The first loop opens every object and the second closes them, so the innermost holds an empty
  // children array. Each object adds two JSON levels, itself and its array, on top of the two
  // outer ones: 120 objects nest 242 deep.
  std::string text = R"({"objects": [)";
  for (int i = 0; i < levels; ++i) text += R"({"name": "n", "children": [)";
  for (int i = 0; i < levels; ++i) text += "]}";
  return text + "]}";
}

// A scene whose object's Probe label is `levels` arrays inside each other.
std::string nestedFieldValue(int levels) {
  // Five JSON levels already surround the label: the root, the objects array, the object, its
  // components array and the component. The brackets come on top of those.
  return R"({"objects": [{"name": "a", "components": [{"type": "Probe", "label": )" + std::string(levels, '[') +
         std::string(levels, ']') + "}]}]}";
}

// Each row should be wrong in one way, so that the message can be traced to one check. The number
// rows probe different limits: 1e400 does not fit a double and fails in the parser, 1e300 parses
// but does not fit a float, and 4294967296 is 2^32, one past the largest 32-bit unsigned value.
// The row with the byte 0xff uses an ordinary string literal because a raw one would keep the
// escape as text; that byte occurs nowhere in valid UTF-8.
const BadFile kBadFiles[] = {
    {"not JSON", "{ objects: ", "scenes/Bad.json: not valid JSON"},
    {"no objects", "{}", "scenes/Bad.json: needs an array 'objects'"},
    {"nameless object", R"({"objects": [{"tag": "x"}]})", "scenes/Bad.json: an object under '' has no name"},
    {"unknown key", R"({"objects": [{"name": "a", "colour": 1}]})", "object 'a': unknown key 'colour'"},
    {"unknown component", R"({"objects": [{"name": "a", "components": [{"type": "Nope"}]}]})",
     "object 'a': unknown component type 'Nope'"},
    {"unknown field", R"({"objects": [{"name": "a", "children": [{"name": "b", "components": [{"type": "Probe", "labl": "x"}]}]}]})",
     "object 'a/b': component Probe: unknown field 'labl'"},
    {"wrong value type", R"({"objects": [{"name": "a", "components": [{"type": "Probe", "label": 3}]}]})",
     "object 'a': component Probe: field 'label': expected a text"},
    {"dangling reference", R"({"objects": [{"name": "a", "components": [{"type": "Button", "target": "a/ghost", "handler": "poke"}]}]})",
     "object 'a': component Button: field 'target': no object at path 'a/ghost'"},
    {"handler nobody offers", R"({"objects": [{"name": "a", "components": [{"type": "Probe"}, {"type": "Button", "target": "a", "handler": "explode"}]}]})",
     "field 'handler': no component of 'a' offers 'explode'"},
    {"unknown sprite", R"({"objects": [{"name": "a", "components": [{"type": "Image", "sprite": "nope"}]}]})",
     "object 'a': component Image: field 'sprite': no sprite named 'nope'"},
    {"unknown layer", R"({"objects": [{"name": "a", "components": [{"type": "CircleCollider2D", "layer": "air"}]}]})",
     "field 'layer': no layer 'air'"},
    {"missing animation", R"({"objects": [{"name": "a", "components": [{"type": "SkeletonAnimation", "skeleton": "blob", "animation": "fly"}]}]})",
     "skeleton 'blob' has no 'fly'"},
    {"bad colour", R"({"objects": [{"name": "a", "components": [{"type": "Text", "color": "red"}]}]})",
     "component Text: field 'color': a colour is written #rrggbb or #rrggbbaa"},
    {"bad alignment", R"({"objects": [{"name": "a", "components": [{"type": "Text", "align": "middle"}]}]})",
     "component Text: field 'align': expected"},
    {"bad body type", R"({"objects": [{"name": "a", "components": [{"type": "RigidBody2D", "body_type": "floaty"}]}]})",
     "component RigidBody2D: field 'body_type': expected"},
    {"invalid UTF-8 in a name", "{\"objects\": [{\"name\": \"a\xff\"}]}", "scenes/Bad.json: not valid JSON"},
    {"number beyond double", R"({"objects": [{"name": "a", "position": [1e400, 0]}]})",
     "scenes/Bad.json: not valid JSON ([json.exception.out_of_range.406] number overflow parsing '1e400')"},
    {"number beyond float", R"({"objects": [{"name": "a", "position": [1e300, 0]}]})",
     "object 'a': position: 1e+300 is out of range"},
    {"rotation beyond float", R"({"objects": [{"name": "a", "rotation": -1e39}]})", "object 'a': rotation: -1e+39 is out of range"},
    {"integer beyond int", R"({"objects": [{"name": "a", "components": [{"type": "Probe", "pokes": 4294967296}]}]})",
     "object 'a': component Probe: field 'pokes': 4294967296 is out of range"},
    {"huge float in an int field", R"({"objects": [{"name": "a", "components": [{"type": "Probe", "pokes": 1e300}]}]})",
     "object 'a': component Probe: field 'pokes': expected an integer"},
    {"flag that is not true or false", R"({"objects": [{"name": "a", "components": [{"type": "AudioSource", "loop": 1}]}]})",
     "object 'a': component AudioSource: field 'loop': expected true or false"},
    {"unknown sound", R"({"objects": [{"name": "a", "components": [{"type": "AudioSource", "clip": "nope"}]}]})",
     "object 'a': component AudioSource: field 'clip': no sound named 'nope'"},
    {"pair that is not two numbers", R"({"objects": [{"name": "a", "components": [{"type": "CameraRig", "min": [1]}]}]})",
     "object 'a': component CameraRig: field 'min': expected [x, y]"},
    {"array of the wrong length", R"({"objects": [{"name": "a", "components": [{"type": "Main", "btnSkill": ["a", "a"]}]}]})",
     "object 'a': component Main: field 'btnSkill': expected 8 elements, found 2"},
    {"component reference to an object without it",
     R"({"objects": [{"name": "a", "components": [{"type": "Main", "txt_money": "a"}]}]})",
     "object 'a': component Main: field 'txt_money': object 'a' has no such component"},
    {"children not a list", R"({"objects": [{"name": "a", "children": 3}]})", "object 'a': children must be an array"},
    {"components not a list", R"({"objects": [{"name": "a", "components": {"type": "Probe"}}]})",
     "object 'a': components must be an array"},
    {"objects nested too deep", nestedObjects(5000), "scenes/Bad.json: nests deeper than 256 levels"},
    {"field value nested too deep", nestedFieldValue(40000), "scenes/Bad.json: nests deeper than 256 levels"},
};

// The suite holds no state; every row builds its own folder and engine inside the test body.
class LoadingTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(LoadingTest, BadSceneIsReportedWithFileObjectAndField) {
  TempDir dir;
  // The fixture is copied so that the bad scene can be added without touching the shared files.
  // The iterator yields a folder before its contents, so each target folder exists by the time a
  // file is copied into it.
  for (auto& entry : std::filesystem::recursive_directory_iterator(WULIN_FIXTURES "/engine")) {
    const auto rel = std::filesystem::relative(entry.path(), WULIN_FIXTURES "/engine");
    if (entry.is_directory()) std::filesystem::create_directories(dir.path() / rel);
    else std::filesystem::copy_file(entry.path(), dir.path() / rel);
  }
  dir.write("scenes/Bad.json", GetParam().scene);
  // The rows name Probe next to types such as Main, so both functions fill the registry. A type
  // left out would be reported as an unknown component, hiding the field error that its row
  // expects.
  Engine engine(EngineConfig{dir.path(), 1, {}, {}}, [](Registry& r) {
    Probe::registerWith(r);
    registerGameClasses(r);
  });
  try {
    engine.openScene("Bad");
    // Without this line a bad scene that loads would pass unnoticed. An exception of another type
    // is not caught here and fails the test too.
    FAIL() << "loaded";
  } catch (const LoadError& e) {
    // The match is on a part of the message, so a row may leave out the file or the object path;
    // the full text is printed when it fails.
    EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Files, LoadingTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) {
                           std::string n = info.param.what;
                           // GoogleTest accepts letters, digits and underscores in a parameter
                           // name, so "not JSON" becomes not_JSON. Two titles must not become
                           // equal this way, as test names have to be unique. The cast matters
                           // because isalnum is undefined for negative char values.
                           for (char& c : n) if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

TEST(LoadingLimits, NestingUpToTheLimitStillLoads) {
  TempDir dir;
  std::filesystem::copy(WULIN_FIXTURES "/engine", dir.path(), std::filesystem::copy_options::recursive);
  // 120 objects make 242 JSON levels, just under the limit of 256; 127 would reach it exactly.
  dir.write("scenes/Deep.json", nestedObjects(120));
  Engine engine(EngineConfig{dir.path(), 1, nullptr, nullptr}, &Probe::registerWith);
  engine.openScene("Deep");
  std::size_t depth = 0;
  // Walks down the first child until an object has none, which shows that the whole chain was
  // built and not cut short.
  for (SceneObject* o = engine.roots().front().get(); o; o = o->children().empty() ? nullptr : o->children()[0].get())
    ++depth;
  EXPECT_EQ(depth, 120u);
}

TEST(LoadingLimits, ADataPathThatIsAFolderIsALoadErrorNamingIt) {
  TempDir dir;
  std::filesystem::copy(WULIN_FIXTURES "/engine", dir.path(), std::filesystem::copy_options::recursive);
  // The folders carry the names of data files, so a check that merely asks whether the path exists
  // would let them through to the read.
  for (const char* folder : {"scenes/Room.json", "Pre/crate.json", "skeletons/ghost.json"})
    std::filesystem::create_directories(dir.path() / folder);
  Engine engine(EngineConfig{dir.path(), 1, nullptr, nullptr}, &Probe::registerWith);
  try {
    engine.openScene("Room");
    FAIL() << "loaded";
  } catch (const LoadError& e) {
    EXPECT_STREQ(e.what(), "scenes/Room.json: cannot be read (it is a folder)");
  }
  try {
    // The same fault surfaces as Missing for a template, with the reason inside a longer message,
    // whereas the scene and the skeleton raise LoadError. Callers that catch one type do not
    // thereby catch the other.
    engine.loadTemplate("Pre/crate");
    FAIL() << "loaded";
  } catch (const Missing& e) {
    EXPECT_NE(std::string(e.what()).find("Pre/crate.json: cannot be read (it is a folder)"), std::string::npos) << e.what();
  }
  EXPECT_THROW(engine.assets().skeleton("ghost"), LoadError);
  // Replaced last, because the engine above needs the real file to be constructed. The file has to
  // go first, since a folder cannot take the name of an existing file.
  std::filesystem::remove(dir.path() / "project.json");
  std::filesystem::create_directories(dir.path() / "project.json");
  EXPECT_THROW(Engine(EngineConfig{dir.path(), 1, nullptr, nullptr}, &Probe::registerWith), LoadError);
}

TEST(LoadingLimits, TheFixedStepLiesBetweenAMillisecondAndATenthOfASecond) {
  // Both ends of the range belong to it: 0.001 and 0.1 load, while 0.0009 and 0.11 do not. The
  // step is kept as text and put into the JSON as written. A step of 1e-30 would turn a quarter
  // second of catching up into 2.5e29 steps.
  const struct {
    const char* step;
    bool loads;
  } cases[] = {{"1e-30", false}, {"0.0009", false}, {"0.001", true}, {"0.02", true}, {"0.1", true},
               {"0.11", false}, {"0", false}, {"-0.02", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    TempDir dir;
    std::filesystem::copy(WULIN_FIXTURES "/engine", dir.path(), std::filesystem::copy_options::recursive);
    // Everything except the step stays valid, so a refusal can have no other cause.
    dir.write("project.json", std::string(R"({"fixed_step": )") + c.step +
                                  R"(, "start_scene": "Probe", "layers": ["default"], "collide": []})");
    if (c.loads) {
      // Constructing the engine is enough, as the step is checked there and no scene has to be
      // opened.
      EXPECT_NO_THROW(Engine(EngineConfig{dir.path(), 1, nullptr, nullptr}, &Probe::registerWith));
      continue;
    }
    try {
      Engine engine(EngineConfig{dir.path(), 1, nullptr, nullptr}, &Probe::registerWith);
      // A non-fatal failure, so the remaining steps are still tried; FAIL would leave the whole
      // test.
      ADD_FAILURE() << "loaded";
    } catch (const LoadError& e) {
      EXPECT_STREQ(e.what(), "project.json: fixed_step must lie between 0.001 and 0.1 seconds");
    }
  }
}

TEST(LoadingAtRunTime, MissingTemplateThrowsMissingNamingIt) {
  Engine engine(EngineConfig{WULIN_FIXTURES "/engine", 1, {}, {}}, &Probe::registerWith);
  engine.openScene("Probe");
  try {
    engine.loadTemplate("Pre/ghost");
    FAIL() << "loaded";
  } catch (const Missing& e) {
    EXPECT_NE(std::string(e.what()).find("Pre/ghost"), std::string::npos) << e.what();
  }
  // A name that climbs out of its folder ends in the same exception as an absent template, so
  // callers need no second handler.
  EXPECT_THROW(engine.loadTemplate("../project"), Missing);
}

TEST(LoadingAtRunTime, ACloneResolvesItsReferencesInsideItself) {
  Engine engine(EngineConfig{WULIN_FIXTURES "/engine", 1, {}, {}}, &Probe::registerWith);
  engine.openScene("Probe");
  SceneObject& a = engine.instantiate(engine.loadTemplate("Pre/mover"), {0, 0, 0}, 0);
  SceneObject& b = engine.instantiate(engine.loadTemplate("Pre/mover"), {5, 0, 0}, 0);
  EXPECT_NE(a.id(), b.id());
  // Read after the second clone exists, so cloning again must not have moved the first one's
  // child. The feeler sits 0.5 right of its parent: 0 + 0.5 here and 5 + 0.5 for the other.
  EXPECT_EQ(a.child("feeler").position().x, 0.5f);
  EXPECT_EQ(b.child("feeler").position().x, 5.5f);
}

}  // namespace
}  // namespace wl::test
