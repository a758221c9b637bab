/*
 * Dispatches calls by name between C++ and the simulated Java side, using boxed values. A static
 * call goes from JavaClass through the class's observer to JavaMethods::Invoke, which picks the
 * overload; instance and proxy calls end in the same Invoke. As<T> then unboxes a result without
 * converting it. Handles share their data through shared_ptr: a class's data comes from a global
 * registry, an object's from Create. One mutex guards the registry and each class or object has
 * another for its fields; none of them is held while a registered callable runs.
 */
#include "engine/platform/java_bridge.h"

#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"

namespace engine::java {

const char* JavaTypeName(JavaType type) {
  switch (type) {
    case JavaType::Null:
      return "null";
    case JavaType::Int:
      return "int";
    case JavaType::Long:
      return "long";
    case JavaType::Bool:
      return "boolean";
    case JavaType::Double:
      return "double";
    case JavaType::String:
      return "String";
    case JavaType::LongArray:
      return "long[]";
    case JavaType::Proxy:
      return "proxy";
    case JavaType::Object:
      return "Object";
  }
  // Reached only by a value outside the enum; the switch has no default, so compilers can warn
  // when a new type lacks a case.
  return "?";
}

// Decides which parameters accept a null argument in Matches.
bool IsReferenceType(JavaType type) {
  return type == JavaType::String || type == JavaType::LongArray || type == JavaType::Proxy ||
         type == JavaType::Object;
}

namespace {

std::string JoinTypes(const std::vector<JavaType>& types) {
  std::string out = "(";
  for (size_t i = 0; i < types.size(); ++i) {
    if (i) out += ", ";
    out += JavaTypeName(types[i]);
  }
  return out + ")";
}

// Types must be equal, with no widening: an int argument does not fit a long parameter. Null fits
// String, long[], proxy and Object, but not int, long, boolean or double.
bool Matches(const std::vector<JavaType>& params, const JavaArgs& args) {
  if (params.size() != args.size()) return false;
  for (size_t i = 0; i < params.size(); ++i) {
    JavaType given = args[i].type();
    if (given != params[i] && !(given == JavaType::Null && IsReferenceType(params[i]))) return false;
  }
  return true;
}

// The last part of a dotted or nested Java name: "a.b.Outer$Inner" gives "Inner".
std::string SimpleName(const std::string& name) {
  size_t cut = name.find_last_of(".$");
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

[[noreturn]] void WrongType(JavaType have, const char* want) {
  throw JavaException(std::string("java.lang.ClassCastException: ") + JavaTypeName(have) + " is not " + want);
}

}  // namespace

std::string SignatureText(const std::vector<JavaType>& params) {
  return JoinTypes(params);
}

std::string ArgumentTypesText(const JavaArgs& args) {
  std::vector<JavaType> types;
  for (auto& a : args) types.push_back(a.type());
  return JoinTypes(types);
}

// ---- JavaValue ----

JavaValue::JavaValue(std::shared_ptr<JavaProxy> v) {
  // An empty pointer leaves the variant at monostate, so type() reports Null rather than Proxy;
  // ToString relies on this when it dereferences the proxy.
  if (v) v_ = std::move(v);
}
JavaValue::JavaValue(JavaObject v) {
  // A null handle likewise becomes a plain null, so it can match any reference parameter.
  if (!v.IsNull()) v_ = std::move(v);
}

JavaType JavaValue::type() const {
  // Indexed by the variant's alternative, so the order must follow the declaration of v_: index 2
  // is int64_t, hence Long. A new alternative needs its entry at the same place.
  static constexpr JavaType kByIndex[] = {JavaType::Null,      JavaType::Int,    JavaType::Long,
                                          JavaType::Bool,      JavaType::Double, JavaType::String,
                                          JavaType::LongArray, JavaType::Proxy,  JavaType::Object};
  return kByIndex[v_.index()];
}

// Strict like the other primitive forms: a long is not narrowed, and a null ends in
// ClassCastException, "null is not int".
template <>
int32_t JavaValue::As<int32_t>() const {
  if (auto* p = std::get_if<int32_t>(&v_)) return *p;
  WrongType(type(), "int");
}
template <>
int64_t JavaValue::As<int64_t>() const {
  if (auto* p = std::get_if<int64_t>(&v_)) return *p;
  WrongType(type(), "long");
}
template <>
bool JavaValue::As<bool>() const {
  if (auto* p = std::get_if<bool>(&v_)) return *p;
  WrongType(type(), "boolean");
}
template <>
double JavaValue::As<double>() const {
  if (auto* p = std::get_if<double>(&v_)) return *p;
  WrongType(type(), "double");
}
// Null is told apart from a wrong type, since a std::string has no null state to return: it raises
// NullPointerException, other types ClassCastException.
template <>
std::string JavaValue::As<std::string>() const {
  if (auto* p = std::get_if<std::string>(&v_)) return *p;
  if (IsNull()) throw JavaException("java.lang.NullPointerException: the String is null");
  WrongType(type(), "String");
}
template <>
std::vector<int64_t> JavaValue::As<std::vector<int64_t>>() const {
  if (auto* p = std::get_if<std::vector<int64_t>>(&v_)) return *p;
  if (IsNull()) throw JavaException("java.lang.NullPointerException: the long[] is null");
  WrongType(type(), "long[]");
}
// An empty pointer can stand for null here, so null is returned instead of raised.
template <>
std::shared_ptr<JavaProxy> JavaValue::As<std::shared_ptr<JavaProxy>>() const {
  if (auto* p = std::get_if<std::shared_ptr<JavaProxy>>(&v_)) return *p;
  if (IsNull()) return nullptr;
  WrongType(type(), "proxy");
}
template <>
JavaObject JavaValue::As<JavaObject>() const {
  if (auto* p = std::get_if<JavaObject>(&v_)) return *p;
  if (IsNull()) return JavaObject();
  WrongType(type(), "Object");
}
// Hands back the boxed value unchecked, so Call<JavaValue> accepts a result of any type, null
// included.
template <>
JavaValue JavaValue::As<JavaValue>() const {
  return *this;
}

std::string JavaValue::ToString() const {
  switch (type()) {
    case JavaType::Null:
      return "null";
    case JavaType::Int:
      return ToText(static_cast<int>(As<int32_t>()));
    case JavaType::Long:
      return ToText(static_cast<long long>(As<int64_t>()));
    case JavaType::Bool:
      return As<bool>() ? "true" : "false";
    case JavaType::Double:
      return ToText(As<double>());
    case JavaType::String:
      // JSON quoting escapes quotes and line breaks inside the text, which keeps it on one log
      // line.
      return nlohmann::json(As<std::string>()).dump();
    case JavaType::LongArray: {
      std::string out = "[";
      // The opening bracket makes the size 1, so only later items get a comma: {1,2} grows as "[",
      // "[1", "[1,2".
      for (int64_t n : As<std::vector<int64_t>>())
        out += (out.size() > 1 ? "," : "") + ToText(static_cast<long long>(n));
      return out + "]";
    }
    case JavaType::Proxy:
      return "proxy(" + SimpleName(As<std::shared_ptr<JavaProxy>>()->javaInterface()) + ")";
    case JavaType::Object:
      return "object(" + SimpleName(As<JavaObject>().className()) + ")";
  }
  return "?";
}

// ---- JavaMethods ----

void JavaMethods::Add(const std::string& name, std::vector<JavaType> params, JavaMethod method) {
  auto& overloads = byName_[name];
  for (auto& o : overloads) {
    // Adding a signature again swaps the callable but keeps its place in the list, which matters
    // because Invoke searches in order.
    if (o.params == params) {
      o.method = std::move(method);
      return;
    }
  }
  overloads.push_back({std::move(params), std::move(method)});
}

JavaValue JavaMethods::Invoke(const std::string& owner, const std::string& name, const JavaArgs& args) const {
  auto it = byName_.find(name);
  if (it == byName_.end())
    throw JavaException("java.lang.NoSuchMethodError: no method " + name + " in " + owner);
  // The first match in order of adding wins. A null argument can fit several overloads: with
  // (String) added before (Object), it goes to (String).
  for (auto& o : it->second) {
    if (Matches(o.params, args)) return o.method(args);
  }
  // The name exists but no overload fits, so the error shows the argument types given and every
  // signature on offer.
  std::string known;
  for (auto& o : it->second) known += (known.empty() ? "" : ", ") + name + JoinTypes(o.params);
  throw JavaException("java.lang.NoSuchMethodError: no method " + name + ArgumentTypesText(args) + " in " +
                      owner + " (it has " + known + ")");
}

// ---- JavaObject ----

struct JavaObject::Data {
  std::string className;
  JavaMethods methods;
  // Guards fields only; className and methods are set in Create before the handle is returned and
  // only read afterwards.
  std::mutex fieldsMutex;
  std::map<std::string, JavaValue> fields;
};

JavaObject JavaObject::Create(std::string className, JavaMethods methods) {
  return Create(std::move(className), std::move(methods), {});
}

JavaObject JavaObject::Create(std::string className, JavaMethods methods,
                              std::map<std::string, JavaValue> fields) {
  JavaObject object;
  object.data_ = std::make_shared<Data>();
  object.data_->className = std::move(className);
  object.data_->methods = std::move(methods);
  object.data_->fields = std::move(fields);
  return object;
}

namespace {
[[noreturn]] void NullObject(const std::string& what) {
  throw JavaException("java.lang.NullPointerException: " + what + " on a null object");
}
}  // namespace

const std::string& JavaObject::className() const {
  // Static because a reference is returned; it lets a null handle be named without an exception.
  static const std::string kNull = "null";
  return data_ ? data_->className : kNull;
}

void JavaObject::Call(const std::string& method, const JavaArgs& args) const {
  CallValue(method, args);
}

JavaValue JavaObject::CallValue(const std::string& method, const JavaArgs& args) const {
  if (!data_) NullObject("calling " + method);
  return data_->methods.Invoke(data_->className, method, args);
}

JavaValue JavaObject::GetValue(const std::string& field) const {
  if (!data_) NullObject("reading " + field);
  std::lock_guard lock(data_->fieldsMutex);
  auto it = data_->fields.find(field);
  if (it == data_->fields.end())
    throw JavaException("java.lang.NoSuchFieldError: no field " + field + " in " + data_->className);
  // The copy is made while the lock is held, so a Set on another thread cannot change it midway.
  return it->second;
}

void JavaObject::Set(const std::string& field, JavaValue value) const {
  if (!data_) NullObject("writing " + field);
  std::lock_guard lock(data_->fieldsMutex);
  // Creates the field when it is missing, whereas GetValue raises NoSuchFieldError; the new value
  // may have another type than the old one.
  data_->fields[field] = std::move(value);
}

// ---- classes ----

struct detail::ClassData {
  std::string name;
  JavaMethods statics;
  std::function<void(const std::string&, const JavaArgs&)> onStaticCall;
  std::mutex fieldsMutex;
  std::map<std::string, JavaValue> fields;
};

namespace {

// A function-local static is built on first use, so classes can be registered during static
// initialization, whatever the order of the source files.
std::mutex& RegistryMutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, std::shared_ptr<detail::ClassData>>& Registry() {
  static std::map<std::string, std::shared_ptr<detail::ClassData>> classes;
  return classes;
}

}  // namespace

void RegisterClass(JavaClassDefinition definition) {
  auto data = std::make_shared<detail::ClassData>();
  // Copied, not moved: definition.name is still needed as the registry key below.
  data->name = definition.name;
  data->statics = std::move(definition.statics);
  data->onStaticCall = std::move(definition.onStaticCall);
  data->fields = std::move(definition.staticFields);
  std::lock_guard lock(RegistryMutex());
  // Replaces the pointer, not the data behind it: a JavaClass made earlier keeps the old methods
  // and fields, and new handles get the new ones.
  Registry()[definition.name] = std::move(data);
}

// Handles already held go on working, as they share ownership of the data; only later lookups
// fail. An unknown name is ignored.
void UnregisterClass(const std::string& name) {
  std::lock_guard lock(RegistryMutex());
  Registry().erase(name);
}

bool IsClassRegistered(const std::string& name) {
  std::lock_guard lock(RegistryMutex());
  return Registry().count(name) > 0;
}

JavaClass::JavaClass(const std::string& name) {
  {
    // The lock covers just the lookup and the pointer copy; from then on the handle no longer
    // needs the registry.
    std::lock_guard lock(RegistryMutex());
    auto it = Registry().find(name);
    if (it != Registry().end()) data_ = it->second;
  }
  if (!data_) throw JavaException("java.lang.ClassNotFoundException: " + name);
}

const std::string& JavaClass::name() const {
  return data_->name;
}

void JavaClass::CallStatic(const std::string& method, const JavaArgs& args) const {
  CallStaticValue(method, args);
}

JavaValue JavaClass::CallStaticValue(const std::string& method, const JavaArgs& args) const {
  // Runs even for calls that then fail with NoSuchMethodError; an exception thrown here ends the
  // call before the method runs.
  if (data_->onStaticCall) data_->onStaticCall(method, args);
  return data_->statics.Invoke(data_->name, method, args);
}

JavaValue JavaClass::GetStaticValue(const std::string& field) const {
  std::lock_guard lock(data_->fieldsMutex);
  auto it = data_->fields.find(field);
  if (it == data_->fields.end())
    throw JavaException("java.lang.NoSuchFieldError: no static field " + field + " in " + data_->name);
  return it->second;
}

void JavaClass::SetStatic(const std::string& field, JavaValue value) const {
  std::lock_guard lock(data_->fieldsMutex);
  // Seen by every handle that shares this class data; an undeclared field is created.
  data_->fields[field] = std::move(value);
}

// ---- proxies ----

JavaValue JavaProxy::Invoke(const std::string& method, const JavaArgs& args) const {
  // The interface name serves as owner, so a missing implementation is reported against it.
  return methods_.Invoke(javaInterface_, method, args);
}

}  // namespace engine::java
