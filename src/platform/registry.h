#pragma once
// The one declaration of every script class: its fields (for loading scenes and templates,
// for the dump, for the headless `set`) and its operations (button handlers, `call`).
#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine.h"

namespace wl {

using Json = nlohmann::json;

/// What field loading needs from the loader. Failures throw std::invalid_argument with a
/// message about the value; the loader adds the file, the object path and the field name.
class LoadContext {
public:
  virtual ~LoadContext() = default;
  virtual SceneObject& resolveObject(const std::string& path) = 0;
  virtual Sprite resolveSprite(const std::string& name) = 0;
  virtual void checkSound(const std::string& name) = 0;
};

/// Where a clone's references go: from the objects and components of the template's
/// prototype to their copies in the clone.
class Relink {
public:
  virtual ~Relink() = default;
  virtual SceneObject* object(SceneObject* inPrototype) const = 0;
  virtual Component* component(Component* inPrototype) const = 0;
};

/// A sound resource named in data (its clip name).
struct SoundRef {
  std::string name;
};

struct FieldInfo {
  std::string name;
  std::function<void(void* owner, const Json& value, LoadContext& ctx)> load;
  std::function<Json(const void* owner)> dump;
  /// From a script's text; throws std::invalid_argument when the text does not fit.
  std::function<void(void* owner, const std::string& text)> set;
  /// Only for fields that refer to objects or components: points a copy's reference at the copy.
  std::function<void(void* owner, const Relink& to)> relink;
};

struct OpInfo {
  std::string name;
  int arity = 0;  ///< 0, or 1 for one integer or flag argument
  std::function<void(Component& self, int arg)> call;
};

struct ClassInfo {
  std::string name;
  const std::type_info* type = nullptr;
  /// The hooks the class overrides (Component::Hook bits): the engine calls only those.
  unsigned hooks = Component::kAllHooks;
  std::function<std::unique_ptr<Component>()> make;
  /// A copy of a component of this class, for clones of a template's prototype; empty when
  /// the class cannot be copied (its templates are then built from their data every time).
  std::function<std::unique_ptr<Component>(const Component&)> copy;
  std::vector<FieldInfo> fields;
  std::vector<FieldInfo> statics;  ///< owner is ignored
  std::vector<OpInfo> ops;
  const FieldInfo* field(const std::string& n) const;
  const FieldInfo* staticField(const std::string& n) const;
  const OpInfo* op(const std::string& n) const;
};

// ---- how each kind of field value is read, written and shown ----

namespace codec {
/// `text` in single quotes for a message, cut when long so one token cannot flood the log.
std::string quote(const std::string& text);
int parseInt(const std::string& text);
float parseFloat(const std::string& text);
/// A JSON number as a float, an integer as an int; std::invalid_argument when it is none or does not fit.
float floatOf(const Json& j);
int intOf(const Json& j);
bool parseBool(const std::string& text);
Json objectPath(const SceneObject* o);

template <class V, class = void> struct Codec;

template <> struct Codec<int> {
  static void load(int& v, const Json& j, LoadContext&);
  static Json dump(const int& v) { return v; }
  static void set(int& v, const std::string& t) { v = parseInt(t); }
};
template <> struct Codec<float> {
  static void load(float& v, const Json& j, LoadContext&);
  static Json dump(const float& v) { return v; }
  static void set(float& v, const std::string& t) { v = parseFloat(t); }
};
template <> struct Codec<bool> {
  static void load(bool& v, const Json& j, LoadContext&);
  static Json dump(const bool& v) { return v; }
  static void set(bool& v, const std::string& t) { v = parseBool(t); }
};
template <> struct Codec<std::string> {
  static void load(std::string& v, const Json& j, LoadContext&);
  static Json dump(const std::string& v) { return v; }
  static void set(std::string& v, const std::string& t) { v = t; }
};
template <> struct Codec<Vec2> {
  static void load(Vec2& v, const Json& j, LoadContext&);
  static Json dump(const Vec2& v) { return Json::array({v.x, v.y}); }
  static void set(Vec2&, const std::string&) { throw std::invalid_argument("a pair cannot be set"); }
};
template <> struct Codec<Sprite> {
  static void load(Sprite& v, const Json& j, LoadContext& c);
  static Json dump(const Sprite& v) { return v.name.empty() ? Json() : Json(v.name); }
  static void set(Sprite&, const std::string&) { throw std::invalid_argument("a sprite cannot be set"); }
};
template <> struct Codec<SoundRef> {
  static void load(SoundRef& v, const Json& j, LoadContext& c);
  static Json dump(const SoundRef& v) { return v.name; }
  static void set(SoundRef&, const std::string&) { throw std::invalid_argument("a sound cannot be set"); }
};
template <> struct Codec<SceneObject*> {
  static void load(SceneObject*& v, const Json& j, LoadContext& c);
  static Json dump(SceneObject* const& v) { return objectPath(v); }
  static void set(SceneObject*&, const std::string&) { throw std::invalid_argument("a reference cannot be set"); }
  static void relink(SceneObject*& v, const Relink& to) { v = to.object(v); }
};
/// A reference to a component: the path of its object in the same file.
template <class T> struct Codec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void load(T*& v, const Json& j, LoadContext& c) {
    SceneObject* o = nullptr;
    Codec<SceneObject*>::load(o, j, c);
    if (!o) { v = nullptr; return; }
    v = o->get<T>();
    if (!v) throw std::invalid_argument("object '" + j.get<std::string>() + "' has no such component");
  }
  static Json dump(T* const& v) { return objectPath(v ? &v->object() : nullptr); }
  static void set(T*&, const std::string&) { throw std::invalid_argument("a reference cannot be set"); }
  static void relink(T*& v, const Relink& to) { v = static_cast<T*>(to.component(v)); }
};
template <class T> struct Codec<Ref<T>> {
  using Inner = Codec<T*>;
  static void load(Ref<T>& v, const Json& j, LoadContext& c) {
    T* p = nullptr;
    Inner::load(p, j, c);
    v = Ref<T>(p);
  }
  static Json dump(const Ref<T>& v) { return Inner::dump(v.ptr()); }
  static void set(Ref<T>&, const std::string&) { throw std::invalid_argument("a reference cannot be set"); }
  static void relink(Ref<T>& v, const Relink& to) {
    T* p = v.ptr();
    Inner::relink(p, to);
    v = Ref<T>(p);
  }
};
/// Whether values of V can refer to objects.
template <class V> constexpr bool refers = requires(V& v, const Relink& r) { Codec<V>::relink(v, r); };
template <class E> void loadList(E* first, std::size_t n, bool fixed, const Json& j, LoadContext& c,
                                 std::vector<E>* grow) {
  if (!j.is_array()) throw std::invalid_argument("expected an array");
  if (fixed && j.size() != n)
    throw std::invalid_argument("expected " + std::to_string(n) + " elements, found " + std::to_string(j.size()));
  if (grow) { grow->resize(j.size()); first = grow->data(); }
  for (std::size_t i = 0; i < j.size(); ++i) Codec<E>::load(first[i], j[i], c);
}
template <class E> Json dumpList(const E* first, std::size_t n) {
  Json out = Json::array();
  for (std::size_t i = 0; i < n; ++i) out.push_back(Codec<E>::dump(first[i]));
  return out;
}
template <class E> struct Codec<std::vector<E>> {
  static void load(std::vector<E>& v, const Json& j, LoadContext& c) { loadList<E>(nullptr, 0, false, j, c, &v); }
  static Json dump(const std::vector<E>& v) { return dumpList(v.data(), v.size()); }
  static void set(std::vector<E>&, const std::string&) { throw std::invalid_argument("an array cannot be set"); }
  static void relink(std::vector<E>& v, const Relink& to)
    requires refers<E>
  {
    for (E& e : v) Codec<E>::relink(e, to);
  }
};
template <class E, std::size_t N> struct Codec<std::array<E, N>> {
  static void load(std::array<E, N>& v, const Json& j, LoadContext& c) { loadList<E>(v.data(), N, true, j, c, nullptr); }
  static Json dump(const std::array<E, N>& v) { return dumpList(v.data(), N); }
  static void set(std::array<E, N>&, const std::string&) { throw std::invalid_argument("an array cannot be set"); }
  static void relink(std::array<E, N>& v, const Relink& to)
    requires refers<E>
  {
    for (E& e : v) Codec<E>::relink(e, to);
  }
};
}  // namespace codec

/// Declares one class's fields and operations; see Registry::add.
template <class T> class ClassBinder {
public:
  explicit ClassBinder(ClassInfo& info) : info_(info) {}

  template <class V, class Owner> ClassBinder& field(const char* name, V Owner::*member) {
    static_assert(std::is_base_of_v<Owner, T>);
    using C = codec::Codec<V>;
    info_.fields.push_back({name,
        [member](void* o, const Json& j, LoadContext& c) { C::load(static_cast<T*>(o)->*member, j, c); },
        [member](const void* o) { return C::dump(static_cast<const T*>(o)->*member); },
        [member](void* o, const std::string& t) { C::set(static_cast<T*>(o)->*member, t); }, {}});
    if constexpr (codec::refers<V>)
      info_.fields.back().relink = [member](void* o, const Relink& to) { C::relink(static_cast<T*>(o)->*member, to); };
    return *this;
  }
  /// A static field, shown in the dump's globals as "Class.name".
  template <class V> ClassBinder& global(const char* name, V* variable) {
    using C = codec::Codec<V>;
    info_.statics.push_back({name,
        [variable](void*, const Json& j, LoadContext& c) { C::load(*variable, j, c); },
        [variable](const void*) { return C::dump(*variable); },
        [variable](void*, const std::string& t) { C::set(*variable, t); }, {}});
    return *this;
  }
  ClassBinder& op(const char* name, void (T::*fn)()) {
    info_.ops.push_back({name, 0, [fn](Component& s, int) { (static_cast<T&>(s).*fn)(); }});
    return *this;
  }
  ClassBinder& op(const char* name, void (T::*fn)(int)) {
    info_.ops.push_back({name, 1, [fn](Component& s, int a) { (static_cast<T&>(s).*fn)(a); }});
    return *this;
  }
  ClassBinder& op(const char* name, void (T::*fn)(bool)) {
    info_.ops.push_back({name, 1, [fn](Component& s, int a) { (static_cast<T&>(s).*fn)(a != 0); }});
    return *this;
  }

private:
  ClassInfo& info_;
};

/// A hook counts as overridden when T or a class between it and Component declares it.
template <class T> constexpr unsigned hooksOf() {
  using Plain = void (Component::*)();
  using Touch = void (Component::*)(SceneObject&);
  unsigned h = 0;
  if (!std::is_same_v<decltype(&T::awake), Plain>) h |= Component::kAwake;
  if (!std::is_same_v<decltype(&T::start), Plain>) h |= Component::kStart;
  if (!std::is_same_v<decltype(&T::fixedUpdate), Plain>) h |= Component::kFixedUpdate;
  if (!std::is_same_v<decltype(&T::update), Plain>) h |= Component::kUpdate;
  if (!std::is_same_v<decltype(&T::onTriggerEnter), Touch>) h |= Component::kTriggerEnter;
  if (!std::is_same_v<decltype(&T::onTriggerStay), Touch>) h |= Component::kTriggerStay;
  if (!std::is_same_v<decltype(&T::onTriggerExit), Touch>) h |= Component::kTriggerExit;
  return h;
}

/// Every component class by name, script and engine alike, in one explicit list.
class Registry {
public:
  template <class T> ClassBinder<T> add(const std::string& name) {
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->type = &typeid(T);
    info->hooks = hooksOf<T>();
    info->make = [] { return std::make_unique<T>(); };
    if constexpr (std::is_copy_constructible_v<T>)
      info->copy = [](const Component& from) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(from));
      };
    ClassInfo& ref = *info;
    byType_[std::type_index(typeid(T))] = &ref;
    classes_.push_back(std::move(info));
    return ClassBinder<T>(ref);
  }
  const ClassInfo* find(const std::string& name) const;
  const ClassInfo* classOf(const Component& c) const;
  const std::vector<std::unique_ptr<ClassInfo>>& classes() const { return classes_; }

private:
  std::vector<std::unique_ptr<ClassInfo>> classes_;
  std::unordered_map<std::type_index, ClassInfo*> byType_;
};

}  // namespace wl
