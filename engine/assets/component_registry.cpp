#include "engine/assets/component_registry.h"

#include <map>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/transform.h"

namespace engine {
namespace {

struct Tables {
  std::map<std::string, ComponentRegistry::Entry> byName;
  std::map<std::type_index, std::string> nameByType;
};

Tables& T() {
  static Tables tables;
  return tables;
}

}  // namespace

// The core's own component registers here: the core does not see the registry.
ENGINE_REGISTER_COMPONENT(Transform);

void ComponentRegistry::Add(Entry entry) {
  // Two classes under one name would make prefabs build the wrong one, silently.
  if (auto it = T().byName.find(entry.name); it != T().byName.end() && it->second.type != entry.type)
    throw std::logic_error("two component classes are registered as \"" + entry.name + "\"");
  T().nameByType[entry.type] = entry.name;
  T().byName[entry.name] = std::move(entry);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) {
  auto it = T().byName.find(name);
  return it == T().byName.end() ? nullptr : &it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::type_index type) {
  auto it = T().nameByType.find(type);
  return it == T().nameByType.end() ? nullptr : Find(it->second);
}

std::string ComponentRegistry::NameOf(const Component& component) {
  if (auto* e = Find(std::type_index(typeid(component)))) return e->name;
  return typeid(component).name();
}

}  // namespace engine
