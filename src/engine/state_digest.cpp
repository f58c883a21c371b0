/*
 * Boils the engine's dumped state down to hashes and names the first place where two such digests
 * disagree. Each global and each object has a hash of its own, so a mismatch can be pinned to one
 * of them without the values being kept.
 */
#include "engine/state_digest.h"

#include "engine/dump.h"

namespace wl {

namespace {

std::uint64_t fnv1a(const std::string& text) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

// Bytes that are not valid UTF-8 are replaced in the text instead of making dump() throw.
std::uint64_t digestOf(const Json& j) { return fnv1a(j.dump(-1, ' ', false, Json::error_handler_t::replace)); }

}  // namespace

StateDigest digestState(Engine& engine) {
  const Json state = dumpState(engine);
  StateDigest d;
  d.counters = digestOf(Json{state["scene"], state["frame"], state["fixed_steps"], state["time_scale"]});
  // 0 stands for a state with no ad services in it.
  d.ads = state.contains("ads") ? digestOf(state["ads"]) : 0;
  for (auto& [name, value] : state["globals"].items()) d.globals[name] = digestOf(value);
  for (auto& o : state["objects"]) d.objects.push_back({o["id"].get<int>(), o["path"].get<std::string>(), digestOf(o)});
  return d;
}

std::string firstDifference(const StateDigest& recorded, const StateDigest& replayed) {
  if (recorded.counters != replayed.counters) return "the scene, frame or step counters differ";
  for (auto& [name, digest] : recorded.globals) {
    auto it = replayed.globals.find(name);
    if (it == replayed.globals.end() || it->second != digest) return "the static field " + name + " differs";
  }
  const std::size_t n = std::min(recorded.objects.size(), replayed.objects.size());
  // Objects are paired by position, not looked up by id. Recorded 1, 2, 3 against replayed 1, 3 is
  // reported as #2 recorded where the replay has #3.
  for (std::size_t i = 0; i < n; ++i) {
    const auto& a = recorded.objects[i];
    const auto& b = replayed.objects[i];
    if (a.id != b.id)
      return "object #" + std::to_string(a.id) + " was recorded where the replay has #" + std::to_string(b.id) + " '" +
             b.path + "'";
    if (a.digest != b.digest) return "object #" + std::to_string(a.id) + " '" + b.path + "' differs";
  }
  // The first n pairs matched, so the entry at n is the first one without a partner.
  if (recorded.objects.size() > n) return "object #" + std::to_string(recorded.objects[n].id) + " is missing";
  if (replayed.objects.size() > n)
    return "object #" + std::to_string(replayed.objects[n].id) + " '" + replayed.objects[n].path + "' was not recorded";
  // Compared last, so it is reported only when no earlier check found a difference; the empty
  // string then means that none was found.
  if (recorded.ads != replayed.ads) return "the ad services differ";
  return "";
}

}  // namespace wl
