#pragma once
// Everything loaded from the assets folder: project settings, sprites, sounds, skeletons,
// scene files and templates. Parsing and validation only; building objects is ObjectBuilder's.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/json_fwd.h"
#include "engine/rig.h"
#include "platform/registry.h"

namespace wl {

/// A data file that does not load; the message names the file, the object and the field.
class LoadError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct ObjectDesc;
struct TemplateData;
struct SceneData;

struct ProjectSettings {
  float fixed_step = 0.02f;
  std::string start_scene = "Title";
  std::vector<std::string> layers{"default"};
  std::array<std::uint16_t, 16> masks{};  ///< per layer: the layers it meets (pairs listed under "collide")
  int layerIndex(const std::string& name) const;  ///< -1 when unknown
  std::string tap_sound;  ///< the clip every button press plays, "" for none
  /// The static field ("Class.field") that turns the engine's own sounds (taps, music that
  /// starts with its scene) on at 1 and off otherwise; "" keeps them on. It starts with the
  /// saved value under `sound_saved` (default 1), before any scene loads it.
  std::string sound_switch, sound_saved;
};

class Assets {
public:
  /// Reads the project settings, sprite and sound lists; throws LoadError.
  Assets(std::filesystem::path root, const Registry& registry);

  const std::filesystem::path& root() const { return root_; }
  const ProjectSettings& project() const { return project_; }
  const Sprite* sprite(const std::string& name) const;
  bool hasSound(const std::string& name) const { return sounds_.count(name) > 0; }
  /// The sound's file relative to the media folder, or "".
  std::string soundFile(const std::string& name) const;
  /// Cached after the first load; throws LoadError.
  const SkeletonDesc& skeleton(const std::string& name);
  std::shared_ptr<const TemplateData> templ(const std::string& path);
  SceneData scene(const std::string& name) const;

private:
  Json readJson(const std::string& relative) const;
  ObjectDesc parseObject(const Json& j, const std::string& file, const std::string& path) const;

  std::filesystem::path root_;
  const Registry& registry_;
  ProjectSettings project_;
  std::map<std::string, Sprite> sprites_;
  std::map<std::string, std::string> sounds_;
  std::map<std::string, SkeletonDesc> skeletons_;
  std::map<std::string, std::shared_ptr<const TemplateData>> templates_;
};

}  // namespace wl
