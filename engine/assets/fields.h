#pragma once
// Reading template fields from prefab JSON, and re-pointing object references after a copy.
// FieldCodec<T> knows one field type; modules add their own types by specialising it.
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset_error.h"
#include "engine/assets/asset_json.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/math/euler.h"
#include "engine/math/types.h"

namespace engine {

// State of one prefab read: where we are (for error messages) and the references that are
// bound once the whole tree exists.
class ReadContext {
 public:
  ReadContext(std::string source, GameObject* root) : source_(std::move(source)), root_(root) {}
  [[noreturn]] void Fail(const std::string& what) const;
  std::string Where() const;
  void Push(const std::string& key) { path_.push_back(key); }
  void Pop() { path_.pop_back(); }
  void Defer(std::function<void()> bind) { deferred_.push_back(std::move(bind)); }
  void RunDeferred();
  GameObject* root() const { return root_; }
  void SetRoot(GameObject* root) { root_ = root; }
  // In a scene file, paths start at a root object's name.
  void SetSceneMode(bool scene) { sceneMode_ = scene; }
  const std::string& source() const { return source_; }
  // The object a prefab-relative path names: "." the root, "a/b" a descendant.
  GameObject* Resolve(const std::string& path) const;

 private:
  std::string source_;
  GameObject* root_;
  bool sceneMode_ = false;
  std::vector<std::string> path_;
  std::vector<std::function<void()>> deferred_;
};

// Maps every object and component of an original tree to its copy.
struct CloneMap {
  std::unordered_map<const Object*, Object*> map;
  template <class T>
  T* Find(T* original) const {
    auto it = map.find(original);
    return it == map.end() ? nullptr : dynamic_cast<T*>(it->second);
  }
};

template <class T, class = void>
struct FieldCodec;

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using type = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
  using type = T;
};

template <class T>
concept HasFieldList = requires(int& v) {
  T::template VisitFields<int>(v);
};

template <class T>
void ReadField(const Json& j, T& out, ReadContext& ctx) {
  try {
    FieldCodec<T>::Read(j, out, ctx);
  } catch (const Json::exception& e) {
    ctx.Fail(e.what());
  }
}

template <class T>
void RemapField(T& value, const CloneMap& map) {
  if constexpr (requires { FieldCodec<T>::Remap(value, map); }) FieldCodec<T>::Remap(value, map);
}

// Reads the fields an object of type T declares from a JSON object; unknown keys are errors.
template <class T>
void ReadDeclaredFields(const Json& j, T& object, ReadContext& ctx,
                        std::initializer_list<const char*> skip = {}) {
  if (!j.is_object()) ctx.Fail("expected an object");
  std::map<std::string, bool> seen;
  auto visitor = [&](const char* name, auto member) {
    if (auto it = j.find(name); it != j.end()) {
      seen[name] = true;
      ctx.Push(name);
      ReadField(*it, object.*member, ctx);
      ctx.Pop();
    }
  };
  T::VisitFields(visitor);
  for (auto& [key, value] : j.items()) {
    if (seen.count(key)) continue;
    bool skipped = false;
    for (const char* s : skip) skipped |= key == s;
    if (!skipped) ctx.Fail("unknown field \"" + key + "\"");
  }
}

// The object that T's declared field `field` refers to, when it is an object or component field.
template <class T>
std::optional<GameObject*> DeclaredFieldObject(T& object, const std::string& field) {
  std::optional<GameObject*> found;
  auto visitor = [&](const char* name, auto member) {
    if (found || field != name) return;
    using Field = std::remove_cvref_t<decltype(object.*member)>;
    if constexpr (IsRef<Field>::value) {
      using Target = typename IsRef<Field>::type;
      auto* target = (object.*member).get();
      if constexpr (std::is_same_v<Target, GameObject>)
        found = target;
      else if constexpr (std::is_base_of_v<Component, Target>)
        found = target ? &target->gameObject() : nullptr;
    }
  };
  T::VisitFields(visitor);
  return found;
}

template <class T>
void RemapDeclaredFields(T& object, const CloneMap& map) {
  auto visitor = [&](const char*, auto member) { RemapField(object.*member, map); };
  T::VisitFields(visitor);
}

// A JSON number as T; refused when T cannot hold it (1e300 for a float, 3e9 for an int), since
// converting it anyway is undefined. A fraction given for an integer is cut off.
template <class T>
T NumberAs(const Json& j, ReadContext& ctx) {
  if (!j.is_number()) ctx.Fail("expected a number");
  using Limits = std::numeric_limits<T>;
  if constexpr (std::is_floating_point_v<T>) {
    double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(Limits::max()))
      ctx.Fail("number out of range: " + j.dump());
    return static_cast<T>(v);
  } else {
    const double bound = std::ldexp(1.0, Limits::digits);  // 2^digits, exact in a double
    const double lowest = Limits::is_signed ? -bound : 0.0;
    bool fits;
    if (j.is_number_float()) {
      double t = std::trunc(j.get<double>());
      fits = t >= lowest && t < bound;
    } else if (j.is_number_unsigned()) {
      fits = j.get<uint64_t>() <= static_cast<uint64_t>(Limits::max());
    } else {
      int64_t v = j.get<int64_t>();
      if (v < 0)
        fits = Limits::is_signed && v >= static_cast<int64_t>(Limits::lowest());
      else
        fits = static_cast<uint64_t>(v) <= static_cast<uint64_t>(Limits::max());
    }
    if (!fits) ctx.Fail("number out of range: " + j.dump());
    return j.is_number_float() ? static_cast<T>(j.get<double>()) : j.get<T>();
  }
}

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>> {
  static void Read(const Json& j, T& out, ReadContext& ctx) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!j.is_boolean() && !j.is_number_integer()) ctx.Fail("expected true or false");
      out = j.is_boolean() ? j.get<bool>() : j != Json(0);
    } else if constexpr (std::is_enum_v<T>) {
      if (!j.is_number_integer()) ctx.Fail("expected an enumeration value (integer)");
      out = static_cast<T>(NumberAs<std::underlying_type_t<T>>(j, ctx));
    } else {
      out = NumberAs<T>(j, ctx);
    }
  }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const Json& j, std::string& out, ReadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a string");
    out = j.get<std::string>();
  }
};

template <int N>
inline void ReadFloats(const Json& j, float* out, ReadContext& ctx) {
  if (!j.is_array() || j.size() != N) ctx.Fail("expected an array of " + std::to_string(N) + " numbers");
  for (int i = 0; i < N; ++i) {
    ctx.Push(std::to_string(i));
    out[i] = NumberAs<float>(j[i], ctx);
    ctx.Pop();
  }
}

template <>
struct FieldCodec<Vector2> {
  static void Read(const Json& j, Vector2& v, ReadContext& ctx) { ReadFloats<2>(j, &v.x, ctx); }
};
template <>
struct FieldCodec<Vector3> {
  static void Read(const Json& j, Vector3& v, ReadContext& ctx) { ReadFloats<3>(j, &v.x, ctx); }
};
template <>
struct FieldCodec<Vector4> {
  static void Read(const Json& j, Vector4& v, ReadContext& ctx) { ReadFloats<4>(j, &v.x, ctx); }
};
template <>
struct FieldCodec<Color> {
  // [r, g, b] or [r, g, b, a], or "#RRGGBB" / "#RRGGBBAA".
  static void Read(const Json& j, Color& c, ReadContext& ctx);
};
template <>
struct FieldCodec<Quaternion> {
  // Euler angles in degrees.
  static void Read(const Json& j, Quaternion& q, ReadContext& ctx) {
    Vector3 e;
    ReadFloats<3>(j, &e.x, ctx);
    q = EulerToQuaternion(e);
  }
};

// A reference to an object of the same prefab, written as its path from the prefab root
// ("." for the root itself, "" or null for none). For a component type, the object's first
// component of that type.
template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const Json& j, Ref<T>& out, ReadContext& ctx) {
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    if (!j.is_string()) ctx.Fail("expected an object path");
    std::string path = j.get<std::string>();
    if (path.empty()) {
      out = nullptr;
      return;
    }
    std::string where = ctx.Where();
    ReadContext* c = &ctx;
    ctx.Defer([&out, path, where, c] {
      GameObject* target = c->Resolve(path);
      if (!target) throw AssetError(where + ": no object at path \"" + path + "\"");
      if constexpr (std::is_same_v<T, GameObject>) {
        out = target;
      } else {
        T* component = target->GetComponent<T>();
        if (!component)
          throw AssetError(where + ": object \"" + path + "\" has no component of the field's type");
        out = component;
      }
    });
  }
  static void Remap(Ref<T>& ref, const CloneMap& map) {
    if (T* target = ref.get())
      if (T* copy = map.Find(target)) ref = copy;
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& out, ReadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected an array");
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.Push(std::to_string(i));
      ReadField(j[i], out[i], ctx);
      ctx.Pop();
    }
  }
  static void Remap(std::vector<T>& v, const CloneMap& map) {
    for (auto& x : v) RemapField(x, map);
  }
};

template <class K, class V>
struct FieldCodec<std::map<K, V>> {
  // A JSON object whose keys parse as K.
  static void Read(const Json& j, std::map<K, V>& out, ReadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object");
    out.clear();
    for (auto& [key, value] : j.items()) {
      K k{};
      ctx.Push(key);
      FieldCodec<K>::Read(std::is_arithmetic_v<K> ? Json::parse(key, nullptr, false) : Json(key), k, ctx);
      ReadField(value, out[k], ctx);
      ctx.Pop();
    }
  }
  static void Remap(std::map<K, V>& m, const CloneMap& map) {
    for (auto& [k, v] : m) RemapField(v, map);
  }
};

// An asset field: its resource path, loaded through the asset kind's registered loader.
template <class A>
struct FieldCodec<std::shared_ptr<A>> {
  static void Read(const Json& j, std::shared_ptr<A>& out, ReadContext& ctx) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
      out = nullptr;
      return;
    }
    if (!j.is_string()) ctx.Fail("expected a resource path");
    out = Resources::Load<A>(j.get<std::string>());
    if (!out) ctx.Fail("no asset \"" + j.get<std::string>() + "\"");
  }
};

// A plain record that declares its fields with ENGINE_FIELDS.
template <class T>
struct FieldCodec<T, std::enable_if_t<HasFieldList<T> && !std::is_base_of_v<Component, T>>> {
  static void Read(const Json& j, T& out, ReadContext& ctx) { ReadDeclaredFields(j, out, ctx); }
  static void Remap(T& value, const CloneMap& map) { RemapDeclaredFields(value, map); }
};

}  // namespace engine
