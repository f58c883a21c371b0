/*
 * Reads JSON files below the root folder and turns them into checked descriptions, without
 * building an object. The constructor loads the project settings first, then the sprites and
 * sounds that later checks look names up in. Scenes and templates both go through parseObject,
 * which resolves component types in the registry and recurses into children. Helpers throw plain
 * exceptions naming a field, and their callers rethrow them as LoadError with the file and object
 * in front. Skeletons and templates are kept by name, while a scene is read again on each call.
 */
#include "engine/assets.h"

#include <set>

#include "engine/object_desc.h"
#include "engine/regular_file.h"
#include "engine/text_values.h"

namespace wl {

namespace {

// Arrays and objects inside each other in one file: real files stay far below, and a limit keeps
// every walk over a parsed file (building, copying, freeing) within a bounded stack.
constexpr int kMaxNesting = 256;

std::string where(const std::string& file, const std::string& path) {
  return file + ": object " + codec::quote(path);
}

// Puts the field's name before the conversion error but keeps the exception type, so that the
// catch in parseObject can add the file and object.
float readFloat(const Json& j, const std::string& what) {
  try {
    return codec::floatOf(j);
  } catch (const std::invalid_argument& e) {
    throw std::invalid_argument(what + ": " + e.what());
  }
}

// A missing third number becomes 0: [3, 4] reads as 3, 4, 0. That suits a position; a scale needs
// its z corrected by the caller.
Vec3 readVec3(const Json& j, const std::string& what) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3)
    throw std::invalid_argument(what + " must be [x, y] or [x, y, z]");
  for (auto& e : j)
    if (!e.is_number()) throw std::invalid_argument(what + " must hold numbers");
  return {readFloat(j[0], what), readFloat(j[1], what), j.size() == 3 ? readFloat(j[2], what) : 0.f};
}

// The array under `key`, or an empty one when the key is absent; read in place, never copied.
const Json& arrayAt(const Json& j, const char* key, const std::string& at) {
  // Static because a reference to it is returned and has to outlive this call.
  static const Json none = Json::array();
  auto it = j.find(key);
  if (it == j.end()) return none;
  // A key that is present but null also ends here; only an absent key counts as empty.
  if (!it->is_array()) throw LoadError(at + ": " + key + " must be an array");
  return *it;
}

}  // namespace

int ProjectSettings::layerIndex(const std::string& name) const {
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i] == name) return static_cast<int>(i);
  return -1;
}

Json Assets::readJson(const std::string& relative) const {
  FileProblem problem;
  const std::optional<std::string> text = readFile(root_ / relative, problem);
  if (!text) throw LoadError(relative + ": cannot be read (" + problem.why + ")");
  // Thrown from inside the parser, before anything deeper is built.
  auto limitNesting = [&relative](int depth, Json::parse_event_t, Json&) {
    // LoadError is not a Json::exception, so it passes the catch below unchanged and keeps its own
    // message.
    if (depth > kMaxNesting) throw LoadError(relative + ": nests deeper than " + std::to_string(kMaxNesting) + " levels");
    return true;
  };
  try {
    return Json::parse(*text, limitNesting);
  } catch (const Json::exception& e) {
    // Syntax, invalid UTF-8 and numbers beyond a double alike.
    throw LoadError(relative + ": not valid JSON (" + e.what() + ")");
  }
}

Assets::Assets(std::filesystem::path root, const Registry& registry)
    : root_(std::move(root)), registry_(registry) {
  const std::string pfile = "project.json";
  Json p = readJson(pfile);
  try {
    project_.fixed_step = codec::floatOf(p.at("fixed_step"));
    // Shorter steps than a millisecond cannot keep up with real time; longer ones than a tenth
    // of a second let bodies pass through one another.
    if (!(project_.fixed_step >= 0.001f && project_.fixed_step <= 0.1f))
      throw std::invalid_argument("fixed_step must lie between 0.001 and 0.1 seconds");
    project_.start_scene = p.at("start_scene").get<std::string>();
    project_.layers = p.at("layers").get<std::vector<std::string>>();
    // Each layer is one bit of a 16-bit mask and one entry of the 16 masks, so a seventeenth would
    // fit in neither.
    if (project_.layers.empty() || project_.layers.size() > 16)
      throw std::invalid_argument("layers must name 1 to 16 layers");
    project_.masks.fill(0);
    for (auto& pair : p.at("collide")) {
      auto names = pair.get<std::vector<std::string>>();
      if (names.size() != 2) throw std::invalid_argument("each collide entry names two layers");
      int a = project_.layerIndex(names[0]), b = project_.layerIndex(names[1]);
      if (a < 0 || b < 0) throw std::invalid_argument("collide names an unknown layer");
      // Both directions are set, which keeps the relation symmetric whatever the order in the
      // file. For layers 0 and 2, masks[0] gains 1 << 2 = 4 and masks[2] gains 1 << 0 = 1. Naming
      // one layer twice lets it meet itself.
      project_.masks[a] |= static_cast<std::uint16_t>(1u << b);
      project_.masks[b] |= static_cast<std::uint16_t>(1u << a);
    }
    project_.tap_sound = p.value("tap_sound", "");
    if (p.contains("sound_switch")) {
      const Json& sw = p["sound_switch"];
      project_.sound_switch = sw.at("field").get<std::string>();
      project_.sound_saved = sw.value("saved", "");
      // Splits at the last dot, so "A.b" looks up class A and its static field b. Without a dot
      // cls stays null, and the check below throws before it uses the position.
      const auto dot = project_.sound_switch.rfind('.');
      const ClassInfo* cls = dot == std::string::npos ? nullptr : registry_.find(project_.sound_switch.substr(0, dot));
      if (!cls || !cls->staticField(project_.sound_switch.substr(dot + 1)))
        throw std::invalid_argument("sound_switch names no static field " + codec::quote(project_.sound_switch));
    }
  } catch (const std::exception& e) {
    // Missing keys, wrong types and the checks above all arrive here and leave as one kind of
    // error that names the file.
    throw LoadError(pfile + ": " + e.what());
  }

  const std::string sfile = "sprites.json";
  const Json spriteList = readJson(sfile);
  for (auto& [name, v] : spriteList.items()) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
      throw LoadError(sfile + ": sprite " + codec::quote(name) + ": expected [width, height]");
    try {
      sprites_[name] = Sprite{name, codec::floatOf(v[0]), codec::floatOf(v[1])};
    } catch (const std::invalid_argument& e) {
      throw LoadError(sfile + ": sprite " + codec::quote(name) + ": " + e.what());
    }
  }
  const std::string afile = "sounds.json";
  const Json soundList = readJson(afile);
  for (auto& [name, v] : soundList.items()) {
    if (!v.is_string()) throw LoadError(afile + ": sound " + codec::quote(name) + ": expected a file name");
    sounds_[name] = v.get<std::string>();
  }
  // Checked only now because the sound list is read after the project file.
  if (!project_.tap_sound.empty() && !hasSound(project_.tap_sound))
    throw LoadError(pfile + ": tap_sound: no sound named " + codec::quote(project_.tap_sound) + " in " + afile);
}

std::string Assets::soundFile(const std::string& name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? "" : it->second;
}

// The pointer stays valid as long as this object does: sprites_ is filled in the constructor only,
// and map entries do not move.
const Sprite* Assets::sprite(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

const SkeletonDesc& Assets::skeleton(const std::string& name) {
  if (auto it = skeletons_.find(name); it != skeletons_.end()) return it->second;
  const std::string file = "skeletons/" + name + ".json";
  Json j = readJson(file);
  try {
    // The right side is evaluated before the entry is created, so a skeleton that fails to parse
    // leaves nothing in the cache and the next call tries again. The callback lets the parser ask
    // whether a sprite name is known.
    return skeletons_[name] = parseSkeleton(j, [this](const std::string& s) { return sprite(s) != nullptr; });
  } catch (const std::exception& e) {
    throw LoadError(file + ": " + e.what());
  }
}

// Builds one object and, by recursion, everything below it. The parent path serves only the error
// messages; an empty one marks a root.
ObjectDesc Assets::parseObject(const Json& j, const std::string& file, const std::string& parentPath) const {
  if (!j.is_object()) throw LoadError(file + ": an object under " + codec::quote(parentPath) + " is not a JSON object");
  ObjectDesc d;
  if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
    throw LoadError(file + ": an object under " + codec::quote(parentPath) + " has no name");
  d.name = j["name"].get<std::string>();
  // The slash separates names in paths: child "b" of "a" is reported as "a/b", so a name holding
  // one would be ambiguous.
  if (d.name.find('/') != std::string::npos) throw LoadError(where(file, d.name) + ": a name may not hold '/'");
  const std::string path = parentPath.empty() ? d.name : parentPath + "/" + d.name;
  static const std::set<std::string> keys{"name", "tag", "active", "position", "scale", "rotation", "components", "children"};
  try {
    // Refuses unknown keys, so that a misspelt one is reported instead of silently leaving its
    // default in place.
    for (auto& [k, v] : j.items())
      if (!keys.count(k)) throw std::invalid_argument("unknown key " + codec::quote(k));
    d.tag = j.value("tag", "");
    d.active = j.value("active", true);
    if (j.contains("position")) d.position = readVec3(j["position"], "position");
    if (j.contains("scale")) {
      d.scale = readVec3(j["scale"], "scale");
      // readVec3 filled in 0, which would flatten the object along z; [2, 3] thus becomes 2, 3, 1.
      if (j["scale"].size() == 2) d.scale.z = 1;
    }
    if (j.contains("rotation")) d.rotation = readFloat(j["rotation"], "rotation");
  } catch (const std::exception& e) {
    throw LoadError(where(file, path) + ": " + e.what());
  }
  // Outside the try block, since errors from here on already carry the file and path and would
  // otherwise get them twice.
  for (const Json& c : arrayAt(j, "components", where(file, path))) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
      throw LoadError(where(file, path) + ": a component needs a \"type\"");
    ComponentDesc cd;
    const std::string type = c["type"].get<std::string>();
    cd.cls = registry_.find(type);
    if (!cd.cls) throw LoadError(where(file, path) + ": unknown component type " + codec::quote(type));
    cd.fields = c;
    // The type is no field of the class and would fail the name check below. That check covers
    // names only; the values stay as JSON.
    cd.fields.erase("type");
    for (auto& [k, v] : cd.fields.items())
      if (!cd.cls->field(k)) throw LoadError(where(file, path) + ": component " + type + ": unknown field " + codec::quote(k));
    d.components.push_back(std::move(cd));
  }
  // The depth of this recursion is bounded by kMaxNesting, as each child sits at least two levels
  // deeper in the file, in an array and an object.
  for (const Json& child : arrayAt(j, "children", where(file, path))) d.children.push_back(parseObject(child, file, path));
  return d;
}

std::shared_ptr<const TemplateData> Assets::templ(const std::string& path) {
  if (auto it = templates_.find(path); it != templates_.end()) return it->second;
  // Joining the root with a path that starts with '/' would drop the root, and ".." could climb
  // out of it. The test for ".." is a plain search, so "a..b" is refused as well.
  if (path.empty() || path.find("..") != std::string::npos || path.front() == '/')
    throw LoadError("template " + codec::quote(path) + ": not a resource path");
  auto data = std::make_shared<TemplateData>();
  data->file = path + ".json";
  data->root = parseObject(readJson(data->file), data->file, "");
  // Stored only after parsing succeeded, so a failed load is not cached. Callers share the one
  // parsed copy.
  templates_[path] = data;
  return data;
}

SceneData Assets::scene(const std::string& name) const {
  SceneData s;
  // Stricter than for templates: any slash is refused, because a scene is a single file directly
  // in the scenes folder.
  if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
    throw LoadError("scene " + codec::quote(name) + ": not a scene name");
  s.file = "scenes/" + name + ".json";
  Json j = readJson(s.file);
  // A file whose top level is not an object also gets this message, as contains is false for it.
  if (!j.contains("objects") || !j["objects"].is_array()) throw LoadError(s.file + ": needs an array 'objects'");
  for (auto& o : j["objects"]) s.roots.push_back(parseObject(o, s.file, ""));
  return s;
}

}  // namespace wl
