#include "platform/registry.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace wl {

const FieldInfo* ClassInfo::field(const std::string& n) const {
  for (auto& f : fields) if (f.name == n) return &f;
  return nullptr;
}
const FieldInfo* ClassInfo::staticField(const std::string& n) const {
  for (auto& f : statics) if (f.name == n) return &f;
  return nullptr;
}
const OpInfo* ClassInfo::op(const std::string& n) const {
  for (auto& o : ops) if (o.name == n) return &o;
  return nullptr;
}

const ClassInfo* Registry::find(const std::string& name) const {
  for (auto& c : classes_) if (c->name == name) return c.get();
  return nullptr;
}
const ClassInfo* Registry::classOf(const Component& c) const {
  auto it = byType_.find(std::type_index(typeid(c)));
  return it == byType_.end() ? nullptr : it->second;
}

namespace codec {

std::string quote(const std::string& text) {
  constexpr std::size_t kShown = 60;
  if (text.size() <= kShown) return "'" + text + "'";
  std::size_t cut = kShown;
  // Not inside a UTF-8 sequence: the message stays valid text.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return "'" + text.substr(0, cut) + "...' (" + std::to_string(text.size()) + " bytes)";
}
int parseInt(const std::string& t) {
  int v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec == std::errc::result_out_of_range && end == t.data() + t.size())
    throw std::invalid_argument(quote(t) + " is out of range");
  if (ec != std::errc() || end != t.data() + t.size()) throw std::invalid_argument(quote(t) + " is not an integer");
  return v;
}
float parseFloat(const std::string& t) {
  try {
    std::size_t used = 0;
    float v = std::stof(t, &used);
    if (used == t.size() && std::isfinite(v)) return v;
  } catch (const std::out_of_range&) {
    throw std::invalid_argument(quote(t) + " is out of range");
  } catch (const std::exception&) {
  }
  throw std::invalid_argument(quote(t) + " is not a number");
}
bool parseBool(const std::string& t) {
  if (t == "true" || t == "1") return true;
  if (t == "false" || t == "0") return false;
  throw std::invalid_argument(quote(t) + " is not true or false");
}
float floatOf(const Json& j) {
  if (!j.is_number()) throw std::invalid_argument("expected a number");
  const double d = j.get<double>();
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) throw std::invalid_argument(j.dump() + " is out of range");
  return static_cast<float>(d);
}
int intOf(const Json& j) {
  if (!j.is_number_integer()) throw std::invalid_argument("expected an integer");
  const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                           : j.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                 j.get<std::int64_t>() <= std::numeric_limits<int>::max();
  if (!fits) throw std::invalid_argument(j.dump() + " is out of range");
  return static_cast<int>(j.get<std::int64_t>());
}
Json objectPath(const SceneObject* o) { return o ? Json(o->path()) : Json(); }

void Codec<int>::load(int& v, const Json& j, LoadContext&) { v = intOf(j); }
void Codec<float>::load(float& v, const Json& j, LoadContext&) { v = floatOf(j); }
void Codec<bool>::load(bool& v, const Json& j, LoadContext&) {
  if (!j.is_boolean()) throw std::invalid_argument("expected true or false");
  v = j.get<bool>();
}
void Codec<std::string>::load(std::string& v, const Json& j, LoadContext&) {
  if (!j.is_string()) throw std::invalid_argument("expected a text");
  v = j.get<std::string>();
}
void Codec<Vec2>::load(Vec2& v, const Json& j, LoadContext&) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    throw std::invalid_argument("expected [x, y]");
  v = {floatOf(j[0]), floatOf(j[1])};
}
void Codec<Sprite>::load(Sprite& v, const Json& j, LoadContext& c) {
  if (j.is_null()) { v = {}; return; }
  if (!j.is_string()) throw std::invalid_argument("expected a sprite name");
  v = c.resolveSprite(j.get<std::string>());
}
void Codec<SoundRef>::load(SoundRef& v, const Json& j, LoadContext& c) {
  if (!j.is_string()) throw std::invalid_argument("expected a sound name");
  c.checkSound(j.get<std::string>());
  v.name = j.get<std::string>();
}
void Codec<SceneObject*>::load(SceneObject*& v, const Json& j, LoadContext& c) {
  if (j.is_null()) { v = nullptr; return; }
  if (!j.is_string()) throw std::invalid_argument("expected an object path");
  v = &c.resolveObject(j.get<std::string>());
}

}  // namespace codec
}  // namespace wl
