#pragma once
// A short fingerprint of the state a dump shows, part by part, so that two runs can be
// compared second by second and the first part that differs named.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace wl {

struct StateDigest {
  std::uint64_t counters = 0;  ///< scene, frame, fixed steps, time scale
  std::uint64_t ads = 0;
  std::map<std::string, std::uint64_t> globals;  ///< by "Class.field"
  struct Object {
    int id;
    std::string path;
    std::uint64_t digest;
  };
  std::vector<Object> objects;  ///< in draw order
};

StateDigest digestState(Engine& engine);

/// Where `replayed` first differs from `recorded`, in words, objects named by their path in
/// the replay; empty when they agree.
std::string firstDifference(const StateDigest& recorded, const StateDigest& replayed);

}  // namespace wl
