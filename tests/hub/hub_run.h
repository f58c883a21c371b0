#pragma once
// The hub scene with given saved values, and what its screen shows.
#include <string>
#include <utility>
#include <vector>

#include "platform/ui.h"
#include "support/battle.h"

namespace wl::test {

struct Notice {
  std::string kind;  ///< the template's root name: "ts_layer" or "ts_layer2"
  std::string text;
  bool operator==(const Notice&) const = default;
};

class HubRun {
public:
  explicit HubRun(GameRun::Saved saved = {}) : run(saved, "Main") {}

  std::string text(const std::string& path) { return run.get<Text>(path).text; }
  bool shown(const std::string& path) { return run.object(path).activeInHierarchy(); }
  void select(int skill) { run.run("click canvas/skill_layer/btn_skill" + std::to_string(skill)); }
  void buy() { run.run("click canvas/btn_open"); }
  /// The live notices under the notice layer, oldest (drawn lowest) first.
  std::vector<Notice> notices() {
    std::vector<Notice> out;
    for (auto& child : run.object("canvas/other_layer").children())
      if (!child->destroyed()) out.push_back({child->name(), child->child("txt").need<Text>().text});
    return out;
  }

  GameRun run;
};

}  // namespace wl::test
