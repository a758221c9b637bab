#pragma once
// Methods that a template may wire to an event, by name: a type's registered name and the
// method's name, with an optional text argument ("true", "2.5"). The object itself is the type
// "GameObject" (its "SetActive" takes "true" or "false"); component classes add their own:
//   ENGINE_REGISTER_METHOD(UIAnimator, StartEffect, [](UIAnimator& a, const std::string&) { ... });
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {

class TemplateMethods {
 public:
  // Runs on the target; raises std::invalid_argument for an argument it cannot use.
  using Method = std::function<void(Object& target, const std::string& argument)>;

  static bool Register(const std::string& type, const std::string& name, Method method);
  template <class T>
  static bool Register(const std::string& type, const std::string& name,
                       std::function<void(T&, const std::string&)> method) {
    return Register(type, name, [method](Object& target, const std::string& argument) {
      if (auto* typed = dynamic_cast<T*>(&target)) method(*typed, argument);
    });
  }
  static const Method* Find(const std::string& type, const std::string& name);
};

}  // namespace engine

#define ENGINE_REGISTER_METHOD(T, name, ...)                                                              \
  [[maybe_unused]] static const bool engine_method_##T##_##name = ::engine::TemplateMethods::Register<T>( \
      #T, #name, std::function<void(T&, const std::string&)>(__VA_ARGS__))
