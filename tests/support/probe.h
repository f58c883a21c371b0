#pragma once
// A component that writes every call the engine makes into one shared log, for tests of
// the engine's lifecycle and reports.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/registry.h"

namespace wl::test {

class Probe : public Component {
public:
  static inline std::vector<std::string> log;
  static inline bool logSteps = true;

  std::string label;
  int pokes = 0;

  void note(const std::string& what) { log.push_back(label + ":" + what); }
  /// How often `entry` stands in the log.
  static long count(const std::string& entry) { return std::count(log.begin(), log.end(), entry); }
  void awake() override { note("awake"); }
  void start() override { note("start"); }
  void fixedUpdate() override { if (logSteps) note("fixed"); }
  void update() override { if (logSteps) note("update"); }
  void onTriggerEnter(SceneObject& o) override { note("enter:" + o.name()); }
  void onTriggerStay(SceneObject& o) override { note("stay:" + o.name()); }
  void onTriggerExit(SceneObject& o) override { note("leave:" + o.name()); }
  void poke(int n) {
    ++pokes;
    note("poke:" + std::to_string(n));
  }

  static void registerWith(Registry& r) {
    r.add<Probe>().field("label", &Probe::label).field("pokes", &Probe::pokes).op("poke", &Probe::poke);
  }
};

}  // namespace wl::test

template <> inline constexpr const char* wl::className<wl::test::Probe> = "Probe";
