#pragma once
// The component registry: type name -> factory, field reader and copier, for engine and game
// components alike. Each component class registers once in its .cpp file:
//   ENGINE_REGISTER_COMPONENT(UINoNetwork);
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/assets/fields.h"
#include "engine/core/component.h"

namespace engine {

class ComponentRegistry {
 public:
  struct Entry {
    std::string name;
    std::type_index type = typeid(void);
    bool isTransform = false;
    std::function<std::unique_ptr<Component>()> make;
    std::function<void(Component&, const Json&, ReadContext&)> read;
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    std::function<void(Component&, const CloneMap&)> remap;
    // The object a declared object field refers to (a GameObject field's object, a component
    // field's object; nullptr when the field is empty); nullopt when T declares no object
    // field of that name.
    std::function<std::optional<GameObject*>(Component&, const std::string& field)> fieldObject;
    // The component's check after its settings were changed by hand (T::OnValidate, which
    // authoring components use to act on their switches); empty when T has none.
    std::function<void(Component&)> validate;
  };

  template <class T>
  static bool Register(const std::string& name) {
    Entry e;
    e.name = name;
    e.type = typeid(T);
    e.isTransform = std::is_base_of_v<Transform, T>;
    e.make = [] { return MakeComponent<T>(); };
    e.read = [](Component& c, const Json& j, ReadContext& ctx) {
      ReadDeclaredFields(j, static_cast<T&>(c), ctx, {"type", "enabled"});
    };
    // A copy is a fresh component with the template fields of the original, as a prefab
    // would have given them; run-time state is not copied.
    e.clone = [](const Component& c) -> std::unique_ptr<Component> {
      auto copy = MakeComponent<T>();
      const T& src = static_cast<const T&>(c);
      auto assign = [&](const char*, auto member) { (*copy).*member = src.*member; };
      T::VisitFields(assign);
      copy->SetEnabled(src.enabled());
      return copy;
    };
    e.remap = [](Component& c, const CloneMap& map) { RemapDeclaredFields(static_cast<T&>(c), map); };
    e.fieldObject = [](Component& c, const std::string& field) {
      return DeclaredFieldObject(static_cast<T&>(c), field);
    };
    if constexpr (requires(T & t) { t.OnValidate(); })
      e.validate = [](Component& c) { static_cast<T&>(c).OnValidate(); };
    Add(std::move(e));
    return true;
  }

  static const Entry* Find(const std::string& name);
  static const Entry* Find(std::type_index type);
  static std::string NameOf(const Component& component);

 private:
  static void Add(Entry entry);
};

}  // namespace engine

#define ENGINE_REGISTER_COMPONENT(T) \
  [[maybe_unused]] static const bool engine_registered_##T = ::engine::ComponentRegistry::Register<T>(#T)
