/*
 * Moves field values between C++ members, JSON and script text, guided by each field's ValueType.
 * The public functions get the member's address from f.in(owner) and pass it with the type to a
 * switch on the kind, one each for loading, setting, relinking and dumping. Arrays and lists
 * recurse through their element type, numbers go through codec, and references are resolved by the
 * LoadContext or Relink passed in. Input of the wrong shape or range is refused with
 * std::invalid_argument.
 */
#include "engine/fields.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace wl {

namespace {

using Kind = ValueType::Kind;

// Unchecked: V must be the very type that the kind stands for, or the access is undefined
// behaviour.
template <class V> V& as(void* v) { return *static_cast<V*>(v); }
template <class V> const V& as(const void* v) { return *static_cast<const V*>(v); }

// JSON null is a valid empty reference. A string must resolve, since resolveObject returns a
// reference and so cannot report a missing object as null.
SceneObject* loadObject(const Json& j, LoadContext& c) {
  if (j.is_null()) return nullptr;
  if (!j.is_string()) throw std::invalid_argument("expected an object path");
  return &c.resolveObject(j.get<std::string>());
}

// No object becomes JSON null, which loadObject reads back as no object.
Json pathOf(const SceneObject* o) { return o ? Json(o->path()) : Json(); }

// A list's length lives in the value, a fixed array's in its type.
std::size_t countOf(const ValueType& t, const void* v) { return t.kind == Kind::List ? t.length(v) : t.size; }

// Writes straight into the field, element by element: loading [1, 2, "x"] into a list of ints
// throws with 1 and 2 already stored.
void load(const ValueType& t, void* v, const Json& j, LoadContext& c) {
  switch (t.kind) {
    case Kind::Int: as<int>(v) = codec::intOf(j); return;
    case Kind::Float: as<float>(v) = codec::floatOf(j); return;
    case Kind::Bool:
      if (!j.is_boolean()) throw std::invalid_argument("expected true or false");
      as<bool>(v) = j.get<bool>();
      return;
    case Kind::Text:
      if (!j.is_string()) throw std::invalid_argument("expected a text");
      as<std::string>(v) = j.get<std::string>();
      return;
    // Both numbers are converted before the assignment, so [1e39, 0] passes this shape check, is
    // refused by floatOf and leaves the old pair in place.
    case Kind::Pair:
      if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        throw std::invalid_argument("expected [x, y]");
      as<Vec2>(v) = {codec::floatOf(j[0]), codec::floatOf(j[1])};
      return;
    case Kind::Sprite:
      if (j.is_null()) { as<Sprite>(v) = {}; return; }
      if (!j.is_string()) throw std::invalid_argument("expected a sprite name");
      as<Sprite>(v) = c.resolveSprite(j.get<std::string>());
      return;
    case Kind::Sound:
      if (!j.is_string()) throw std::invalid_argument("expected a sound name");
      // Checked before storing, so if this throws the old name stays. Unlike a sprite, a sound
      // cannot be null.
      c.checkSound(j.get<std::string>());
      as<SoundRef>(v).name = j.get<std::string>();
      return;
    case Kind::Object: t.setObject(v, loadObject(j, c)); return;
    // The path names only the object; t.find picks the component on it. Null clears the reference,
    // but an object without that component is an error.
    case Kind::Component: {
      SceneObject* o = loadObject(j, c);
      Component* found = o ? t.find(*o) : nullptr;
      if (o && !found) throw std::invalid_argument("object '" + j.get<std::string>() + "' has no such component");
      t.setComponent(v, found);
      return;
    }
    case Kind::Array:
    case Kind::List:
      if (!j.is_array()) throw std::invalid_argument("expected an array");
      // The slots must exist before t.at can reach them. A fixed array cannot grow, so its length
      // must match exactly: two values for a size of 3 are refused.
      if (t.kind == Kind::List) t.resize(v, j.size());
      if (j.size() != t.size && t.kind == Kind::Array)
        throw std::invalid_argument("expected " + std::to_string(t.size) + " elements, found " + std::to_string(j.size()));
      for (std::size_t i = 0; i < j.size(); ++i) load(*t.element, t.at(v, i), j[i], c);
      return;
  }
}

// Only the four plain kinds take text. Parsing finishes before the assignment and the other kinds
// throw at once, so a refused text leaves the field unchanged, as Engine::setField promises.
void set(const ValueType& t, void* v, const std::string& text) {
  switch (t.kind) {
    case Kind::Int: as<int>(v) = codec::parseInt(text); return;
    case Kind::Float: as<float>(v) = codec::parseFloat(text); return;
    case Kind::Bool: as<bool>(v) = codec::parseBool(text); return;
    case Kind::Text: as<std::string>(v) = text; return;
    case Kind::Pair: throw std::invalid_argument("a pair cannot be set");
    case Kind::Sprite: throw std::invalid_argument("a sprite cannot be set");
    case Kind::Sound: throw std::invalid_argument("a sound cannot be set");
    case Kind::Object:
    case Kind::Component: throw std::invalid_argument("a reference cannot be set");
    case Kind::Array:
    case Kind::List: throw std::invalid_argument("an array cannot be set");
  }
}

// Replaces each reference with the one `to` gives for it. Null references are passed to `to` as
// well.
void relink(const ValueType& t, void* v, const Relink& to) {
  switch (t.kind) {
    case Kind::Object: t.setObject(v, to.object(t.object(v))); return;
    case Kind::Component: t.setComponent(v, to.component(t.component(v))); return;
    case Kind::Array:
    case Kind::List:
      // Skips the whole walk when the elements are not marked as referring to anything.
      if (t.element->refers)
        for (std::size_t i = 0, n = countOf(t, v); i < n; ++i) relink(*t.element, t.at(v, i), to);
      return;
    // A new kind that holds references needs its own case above, because here it would be passed
    // over silently.
    default: return;
  }
}

}  // namespace

// Writes the forms that load reads, so the two switches must change together.
Json dumpValue(const ValueType& t, const void* v) {
  switch (t.kind) {
    case Kind::Int: return as<int>(v);
    case Kind::Float: return as<float>(v);
    case Kind::Bool: return as<bool>(v);
    case Kind::Text: return as<std::string>(v);
    case Kind::Pair: return Json::array({as<Vec2>(v).x, as<Vec2>(v).y});
    // A sprite without a name becomes null, which load turns back into an empty sprite.
    case Kind::Sprite: return as<Sprite>(v).name.empty() ? Json() : Json(as<Sprite>(v).name);
    case Kind::Sound: return as<SoundRef>(v).name;
    case Kind::Object: return pathOf(t.object(v));
    // Only the owning object's path is written; the field's type already says which component to
    // find there.
    case Kind::Component: {
      const Component* c = t.component(v);
      return pathOf(c ? &c->object() : nullptr);
    }
    case Kind::Array:
    case Kind::List: {
      Json out = Json::array();
      // Element access takes the value as changeable; reading through it changes nothing.
      void* elements = const_cast<void*>(v);
      for (std::size_t i = 0, n = countOf(t, v); i < n; ++i) out.push_back(dumpValue(*t.element, t.at(elements, i)));
      return out;
    }
  }
  return Json();
}

void loadField(const FieldInfo& f, Component* owner, const Json& value, LoadContext& ctx) {
  load(*f.type, f.in(owner), value, ctx);
}
// The owner is the component holding the field. For a static field it may be nullptr, as when the
// engine sets its sound switch.
void setField(const FieldInfo& f, Component* owner, const std::string& text) { set(*f.type, f.in(owner), text); }
void relinkField(const FieldInfo& f, Component* owner, const Relink& to) { relink(*f.type, f.in(owner), to); }

namespace codec {

// Keeps error messages short: 60 bytes or fewer are shown whole, while a longer text is cut and
// followed by its full size.
std::string quote(const std::string& text) {
  constexpr std::size_t kShown = 60;
  if (text.size() <= kShown) return "'" + text + "'";
  // If a two-byte character fills bytes 59 and 60, the cut at 60 falls on its second byte and
  // moves back to 59, dropping the character whole.
  std::size_t cut = kShown;
  // Not inside a UTF-8 sequence: the message stays valid text.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return "'" + text.substr(0, cut) + "...' (" + std::to_string(text.size()) + " bytes)";
}
// The whole text must be the number: an empty text, "12a", " 12" and "+12" are all refused.
int parseInt(const std::string& t) {
  int v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // Out of range is reported only if the text is otherwise an integer: "99999999999" is, but
  // "99999999999x" is called not an integer.
  if (ec == std::errc::result_out_of_range && end == t.data() + t.size())
    throw std::invalid_argument(quote(t) + " is out of range");
  if (ec != std::errc() || end != t.data() + t.size()) throw std::invalid_argument(quote(t) + " is not an integer");
  return v;
}
// stof stops at the first character it cannot use, so "1.5x" fails the length test. It also
// accepts "inf" and "nan", which isfinite turns away. Those cases and stof's own invalid_argument
// all end at the last throw.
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
// Exact match only: "True" or "yes" throws.
bool parseBool(const std::string& t) {
  if (t == "true" || t == "1") return true;
  if (t == "false" || t == "0") return false;
  throw std::invalid_argument(quote(t) + " is not true or false");
}
float floatOf(const Json& j) {
  if (!j.is_number()) throw std::invalid_argument("expected a number");
  const double d = j.get<double>();
  // Written as a negated comparison so that NaN, which compares false with everything, is refused
  // along with values such as 1e39.
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) throw std::invalid_argument(j.dump() + " is out of range");
  return static_cast<float>(d);
}
// A number written as 3.0 is a float in JSON terms and is refused.
int intOf(const Json& j) {
  if (!j.is_number_integer()) throw std::invalid_argument("expected an integer");
  // Unsigned values are compared as unsigned: 18446744073709551615 read as a signed 64-bit number
  // would turn into -1 and seem to fit.
  const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                           : j.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                 j.get<std::int64_t>() <= std::numeric_limits<int>::max();
  if (!fits) throw std::invalid_argument(j.dump() + " is out of range");
  return static_cast<int>(j.get<std::int64_t>());
}

}  // namespace codec
}  // namespace wl
