#pragma once
// The name of the data format, for declarations that pass its values along without reading them.
#include <nlohmann/json_fwd.hpp>

namespace wl {

using Json = nlohmann::json;

}  // namespace wl
