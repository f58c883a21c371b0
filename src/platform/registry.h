#pragma once
// The one declaration of every component class: its fields (for loading scenes and templates,
// for the dump, for the headless `set`) and its operations (button handlers, `call`). A class
// names its fields by member here; the engine reads, writes and shows them by the kind of value
// they hold (engine/fields.h), so declaring a class needs no data format.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"
#include "platform/engine.h"

namespace wl {

/// What a field holds, as the engine treats it. Arrays hold a fixed number of elements of one
/// type, lists any number; references point at an object or a component of the same file.
struct ValueType {
  enum class Kind { Int, Float, Bool, Text, Pair, Sprite, Sound, Object, Component, Array, List };
  Kind kind;
  // Object references: the object the value names, and naming another.
  SceneObject* (*object)(const void* value) = nullptr;
  void (*setObject)(void* value, SceneObject* to) = nullptr;
  // Component references: the same for a component, and the referenced class's component on
  // an object (nullptr when it has none).
  Component* (*component)(const void* value) = nullptr;
  void (*setComponent)(void* value, Component* to) = nullptr;
  Component* (*find)(const SceneObject& on) = nullptr;
  // Arrays and lists: the elements' type and the element at an index; an array's count is
  // fixed, a list's is read and changed.
  const ValueType* element = nullptr;
  void* (*at)(void* value, std::size_t index) = nullptr;
  std::size_t size = 0;
  std::size_t (*length)(const void* value) = nullptr;
  void (*resize)(void* value, std::size_t count) = nullptr;
  /// The value is, or holds, references: a clone's copy is pointed at the clone's own objects.
  bool refers = false;
};

/// The ValueType of each type a field may have; a field of any other type does not compile.
template <class V, class = void> struct Value;

template <> struct Value<int> { static constexpr ValueType type{ValueType::Kind::Int}; };
template <> struct Value<float> { static constexpr ValueType type{ValueType::Kind::Float}; };
template <> struct Value<bool> { static constexpr ValueType type{ValueType::Kind::Bool}; };
template <> struct Value<std::string> { static constexpr ValueType type{ValueType::Kind::Text}; };
template <> struct Value<Vec2> { static constexpr ValueType type{ValueType::Kind::Pair}; };
template <> struct Value<Sprite> { static constexpr ValueType type{ValueType::Kind::Sprite}; };
template <> struct Value<SoundRef> { static constexpr ValueType type{ValueType::Kind::Sound}; };

/// What a reference field holds, a pointer or a Ref, as a pointer.
template <class T> T* pointee(T* p) { return p; }
template <class T> T* pointee(const Ref<T>& r) { return r.ptr(); }

/// An object reference, held as a pointer or a Ref.
template <class P> struct ObjectValue {
  static constexpr ValueType type{
      .kind = ValueType::Kind::Object,
      .object = [](const void* v) -> SceneObject* { return pointee(*static_cast<const P*>(v)); },
      .setObject = [](void* v, SceneObject* to) { *static_cast<P*>(v) = P(to); },
      .refers = true};
};
template <> struct Value<SceneObject*> : ObjectValue<SceneObject*> {};
template <> struct Value<Ref<SceneObject>> : ObjectValue<Ref<SceneObject>> {};

/// A reference to a component of class T, held as a pointer or a Ref.
template <class T, class P> struct ComponentValue {
  static constexpr ValueType type{
      .kind = ValueType::Kind::Component,
      .component = [](const void* v) -> Component* { return pointee(*static_cast<const P*>(v)); },
      .setComponent = [](void* v, Component* to) { *static_cast<P*>(v) = P(static_cast<T*>(to)); },
      .find = [](const SceneObject& on) -> Component* { return on.get<T>(); },
      .refers = true};
};
template <class T> struct Value<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> : ComponentValue<T, T*> {};
template <class T> struct Value<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> : ComponentValue<T, Ref<T>> {};

template <class E, std::size_t N> struct Value<std::array<E, N>> {
  static constexpr ValueType type{
      .kind = ValueType::Kind::Array,
      .element = &Value<E>::type,
      .at = [](void* v, std::size_t i) -> void* { return &(*static_cast<std::array<E, N>*>(v))[i]; },
      .size = N,
      .refers = Value<E>::type.refers};
};
template <class E> struct Value<std::vector<E>> {
  static constexpr ValueType type{
      .kind = ValueType::Kind::List,
      .element = &Value<E>::type,
      .at = [](void* v, std::size_t i) -> void* { return &(*static_cast<std::vector<E>*>(v))[i]; },
      .length = [](const void* v) { return static_cast<const std::vector<E>*>(v)->size(); },
      .resize = [](void* v, std::size_t n) { static_cast<std::vector<E>*>(v)->resize(n); },
      .refers = Value<E>::type.refers};
};

struct FieldInfo {
  std::string name;
  const ValueType* type = nullptr;
  /// Where the value lives in its owner, a component of the field's class (a static field
  /// ignores it).
  std::function<void*(Component* owner)> in;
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

/// Declares one class's fields and operations; see Registry::add.
template <class T> class ClassBinder {
public:
  explicit ClassBinder(ClassInfo& info) : info_(info) {}

  template <class V, class Owner> ClassBinder& field(const char* name, V Owner::*member) {
    static_assert(std::is_base_of_v<Owner, T>);
    info_.fields.push_back(
        {name, &Value<V>::type, [member](Component* o) -> void* { return &(static_cast<T*>(o)->*member); }});
    return *this;
  }
  /// A static field, shown in the dump's globals as "Class.name".
  template <class V> ClassBinder& global(const char* name, V* variable) {
    info_.statics.push_back({name, &Value<V>::type, [variable](Component*) -> void* { return variable; }});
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

/// Every component class by its className, script and engine alike, in one explicit list.
class Registry {
public:
  template <class T> ClassBinder<T> add() {
    static_assert(className<T> != nullptr, "the class's name is declared beside it");
    auto info = std::make_unique<ClassInfo>();
    info->name = className<T>;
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
