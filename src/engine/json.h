#pragma once
// The format of the data files, the dump and the recordings, and the number readers every
// reader of them shares. Included only where such data is read or written.
#include <nlohmann/json.hpp>

#include "engine/json_fwd.h"

namespace wl {

namespace codec {
/// A JSON number as a float, an integer as an int; std::invalid_argument when it is none or does not fit.
float floatOf(const Json& j);
int intOf(const Json& j);
}  // namespace codec

}  // namespace wl
