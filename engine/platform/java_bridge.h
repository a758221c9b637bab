#pragma once
// The Java bridge: how game code reaches the phone's Java side. A Java class is reached by
// name (JavaClass), its static methods are called by name with boxed arguments (JavaValue),
// Java objects (JavaObject) have instance methods and fields, and C++ objects implement Java
// interfaces (JavaProxy) that the Java side calls by method name with boxed arguments.
//
// On this platform the "Java side" is a registry: whoever plays the Java part (the simulated
// SDK) registers a class by name with its static methods and fields as C++ callables. Methods
// may be overloaded; a call picks the overload whose parameter types match the arguments
// exactly (null matches any reference type). A missing class, method or matching overload,
// and an error thrown by the Java side, reach the caller as JavaException.
//
//   JavaClass bridge("com.example.Bridge");
//   bridge.CallStatic("CreateBanner", {320, 50, false, 0, 0});
//   bool ready = bridge.CallStatic<bool>("IsReady", {"key"});
//
// Registration and calls are thread-safe; a registered callable runs on the calling thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine::java {

struct JavaException : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class JavaType { Null, Int, Long, Bool, Double, String, LongArray, Proxy, Object };

// The Java spelling: "int", "long", "boolean", "double", "String", "long[]", "proxy", "Object", "null".
const char* JavaTypeName(JavaType type);
bool IsReferenceType(JavaType type);

class JavaProxy;
class JavaValue;
namespace detail {
struct ClassData;
}
using JavaArgs = std::vector<JavaValue>;
// A Java method as a C++ callable: the boxed arguments in, the boxed result out (null for void).
using JavaMethod = std::function<JavaValue(const JavaArgs&)>;

// A handle on an object of the Java side; empty (a Java null) by default. Copies share the object.
class JavaObject {
 public:
  JavaObject() = default;
  // A new object of the Java side with its instance methods and fields.
  // (No default for `fields`: JavaValue is not complete here.)
  static JavaObject Create(std::string className, class JavaMethods methods);
  static JavaObject Create(std::string className, class JavaMethods methods,
                           std::map<std::string, JavaValue> fields);

  bool IsNull() const { return !data_; }
  const std::string& className() const;

  // The forms without arguments stand apart: JavaValue is not complete here.
  void Call(const std::string& method) const;
  void Call(const std::string& method, const JavaArgs& args) const;
  template <class R>
  R Call(const std::string& method) const;
  template <class R>
  R Call(const std::string& method, const JavaArgs& args) const;
  JavaValue CallValue(const std::string& method, const JavaArgs& args) const;

  template <class R>
  R Get(const std::string& field) const;
  JavaValue GetValue(const std::string& field) const;
  void Set(const std::string& field, JavaValue value) const;

  bool operator==(const JavaObject& other) const { return data_ == other.data_; }

 private:
  struct Data;
  std::shared_ptr<Data> data_;
};

// A boxed value crossing the bridge. The C++ type picks the Java type: int32_t is an int,
// int64_t a long, bool a boolean, double a double, text a String, std::vector<int64_t> a long[].
class JavaValue {
 public:
  JavaValue() = default;
  JavaValue(std::nullptr_t) {}
  JavaValue(int32_t v) : v_(v) {}
  JavaValue(int64_t v) : v_(v) {}
  JavaValue(bool v) : v_(v) {}
  JavaValue(double v) : v_(v) {}
  JavaValue(std::string v) : v_(std::move(v)) {}
  JavaValue(const char* v) : v_(std::string(v)) {}
  JavaValue(std::vector<int64_t> v) : v_(std::move(v)) {}
  JavaValue(std::shared_ptr<JavaProxy> v);
  template <class P>
  requires(std::is_base_of_v<JavaProxy, P> && !std::is_same_v<P, JavaProxy>) JavaValue(std::shared_ptr<P> v)
      : JavaValue(std::static_pointer_cast<JavaProxy>(std::move(v))) {}
  JavaValue(JavaObject v);

  JavaType type() const;
  bool IsNull() const { return type() == JavaType::Null; }

  // The unboxed value; JavaException when the value is of another type. A null reads as an
  // empty proxy pointer or a null JavaObject; a null text or array is an error.
  template <class T>
  T As() const;

  // Log text: numbers plainly, booleans "true"/"false", texts in double quotes, "null",
  // arrays "[1,2]", proxies "proxy(Interface)", objects "object(Class)".
  std::string ToString() const;

  bool operator==(const JavaValue& other) const { return v_ == other.v_; }

 private:
  std::variant<std::monostate, int32_t, int64_t, bool, double, std::string, std::vector<int64_t>,
               std::shared_ptr<JavaProxy>, JavaObject>
      v_;
};

template <>
int32_t JavaValue::As<int32_t>() const;
template <>
int64_t JavaValue::As<int64_t>() const;
template <>
bool JavaValue::As<bool>() const;
template <>
double JavaValue::As<double>() const;
template <>
std::string JavaValue::As<std::string>() const;
template <>
std::vector<int64_t> JavaValue::As<std::vector<int64_t>>() const;
template <>
std::shared_ptr<JavaProxy> JavaValue::As<std::shared_ptr<JavaProxy>>() const;
template <>
JavaObject JavaValue::As<JavaObject>() const;
template <>
JavaValue JavaValue::As<JavaValue>() const;

// The Java type a C++ parameter type stands for.
template <class T>
constexpr JavaType JavaTypeOf() {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, int32_t>)
    return JavaType::Int;
  else if constexpr (std::is_same_v<D, int64_t>)
    return JavaType::Long;
  else if constexpr (std::is_same_v<D, bool>)
    return JavaType::Bool;
  else if constexpr (std::is_same_v<D, double>)
    return JavaType::Double;
  else if constexpr (std::is_same_v<D, std::string>)
    return JavaType::String;
  else if constexpr (std::is_same_v<D, std::vector<int64_t>>)
    return JavaType::LongArray;
  else if constexpr (std::is_same_v<D, std::shared_ptr<JavaProxy>>)
    return JavaType::Proxy;
  else if constexpr (std::is_same_v<D, JavaObject>)
    return JavaType::Object;
  else
    static_assert(sizeof(T) == 0, "no Java type for this C++ type");
}

// Text of a parameter list, "(String, boolean)".
std::string SignatureText(const std::vector<JavaType>& params);
// Text of the types of an argument list, "(String, null)".
std::string ArgumentTypesText(const JavaArgs& args);

// A set of named, possibly overloaded methods.
class JavaMethods {
 public:
  void Add(const std::string& name, std::vector<JavaType> params, JavaMethod method);
  // Adds a typed C++ callable; its parameter types give the Java signature:
  //   methods.Add<std::string, bool>("Login", [](std::string key, bool close) { ... });
  template <class... A, class F>
  void Add(const std::string& name, F&& fn);

  bool Has(const std::string& name) const { return byName_.count(name) > 0; }
  // Calls the overload matching args; `owner` names the class or interface in errors.
  JavaValue Invoke(const std::string& owner, const std::string& name, const JavaArgs& args) const;

 private:
  struct Overload {
    std::vector<JavaType> params;
    JavaMethod method;
  };
  std::map<std::string, std::vector<Overload>> byName_;
};

// What a registered class offers: static methods and static fields, and an optional observer
// that sees every static call (method name and arguments) before the method is looked up.
struct JavaClassDefinition {
  std::string name;
  JavaMethods statics;
  std::map<std::string, JavaValue> staticFields;
  std::function<void(const std::string& method, const JavaArgs& args)> onStaticCall;
};

// Registers a class, replacing one of the same name.
void RegisterClass(JavaClassDefinition definition);
void UnregisterClass(const std::string& name);
bool IsClassRegistered(const std::string& name);

// A handle on a registered class. Construction fails with JavaException when no class of that
// name is registered.
class JavaClass {
 public:
  explicit JavaClass(const std::string& name);

  const std::string& name() const;

  void CallStatic(const std::string& method, const JavaArgs& args = {}) const;
  template <class R>
  R CallStatic(const std::string& method, const JavaArgs& args = {}) const;
  JavaValue CallStaticValue(const std::string& method, const JavaArgs& args) const;

  template <class R>
  R GetStatic(const std::string& field) const;
  JavaValue GetStaticValue(const std::string& field) const;
  void SetStatic(const std::string& field, JavaValue value) const;

 private:
  std::shared_ptr<detail::ClassData> data_;
};

// A C++ object implementing a Java interface. The subclass implements the interface's methods
// by name in its constructor; the Java side calls them through Invoke, on its own thread.
class JavaProxy {
 public:
  explicit JavaProxy(std::string javaInterface) : javaInterface_(std::move(javaInterface)) {}
  virtual ~JavaProxy() = default;
  JavaProxy(const JavaProxy&) = delete;
  JavaProxy& operator=(const JavaProxy&) = delete;

  const std::string& javaInterface() const { return javaInterface_; }
  bool Implements(const std::string& name) const { return methods_.Has(name); }

  // The implementation whose name and parameter types match; JavaException when none does.
  JavaValue Invoke(const std::string& method, const JavaArgs& args) const;

 protected:
  template <class... A, class F>
  void Implement(const std::string& name, F&& fn) {
    methods_.Add<A...>(name, std::forward<F>(fn));
  }
  // An implementation that unboxes its arguments itself (to read a null text as empty, say).
  void Implement(const std::string& name, std::vector<JavaType> params, JavaMethod method) {
    methods_.Add(name, std::move(params), std::move(method));
  }

 private:
  std::string javaInterface_;
  JavaMethods methods_;
};

// The engine's player class on the Java side; its static "currentActivity" is the host
// activity, from which the locale is read:
//   currentActivity.getResources().getConfiguration().locale.toLanguageTag()
inline constexpr const char* kPlayerClass = "com.lunchbox.engine.PlayerActivity";

// ---- templates ----

inline void JavaObject::Call(const std::string& method) const {
  Call(method, JavaArgs{});
}
template <class R>
R JavaObject::Call(const std::string& method) const {
  return Call<R>(method, JavaArgs{});
}
template <class R>
R JavaObject::Call(const std::string& method, const JavaArgs& args) const {
  return CallValue(method, args).As<R>();
}
template <class R>
R JavaObject::Get(const std::string& field) const {
  return GetValue(field).As<R>();
}
template <class R>
R JavaClass::CallStatic(const std::string& method, const JavaArgs& args) const {
  return CallStaticValue(method, args).As<R>();
}
template <class R>
R JavaClass::GetStatic(const std::string& field) const {
  return GetStaticValue(field).As<R>();
}

namespace detail {
template <class R, class... A, class F, size_t... I>
JavaValue CallUnboxed(const F& fn, const JavaArgs& args, std::index_sequence<I...>) {
  if constexpr (std::is_void_v<R>) {
    fn(args[I].template As<std::decay_t<A>>()...);
    return JavaValue();
  } else {
    return JavaValue(fn(args[I].template As<std::decay_t<A>>()...));
  }
}
}  // namespace detail

template <class... A, class F>
void JavaMethods::Add(const std::string& name, F&& fn) {
  using R = std::invoke_result_t<const std::decay_t<F>&, std::decay_t<A>...>;
  Add(name, {JavaTypeOf<A>()...}, [fn = std::decay_t<F>(std::forward<F>(fn))](const JavaArgs& args) {
    return detail::CallUnboxed<R, A...>(fn, args, std::index_sequence_for<A...>{});
  });
}

}  // namespace engine::java
