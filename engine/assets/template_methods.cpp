/*
 * Maps pairs of type name and method name to callables in one process-wide table, which Register
 * fills and Find searches.
 */
#include "engine/assets/template_methods.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

std::map<std::pair<std::string, std::string>, TemplateMethods::Method>& Table() {
  // Built on first use, so static initializers in different source files can register in any
  // order.
  static std::map<std::pair<std::string, std::string>, TemplateMethods::Method> table;
  return table;
}

bool BoolArgument(const std::string& argument) {
  if (argument == "true") return true;
  if (argument == "false") return false;
  throw std::invalid_argument("expected \"true\" or \"false\", not \"" + argument + "\"");
}

[[maybe_unused]] const bool kGameObjectMethods = TemplateMethods::Register<GameObject>(
    "GameObject", "SetActive", [](GameObject& go, const std::string& a) { go.SetActive(BoolArgument(a)); });

}  // namespace

// A second registration of the same pair replaces the first. The result is there to initialize the
// registration constants.
bool TemplateMethods::Register(const std::string& type, const std::string& name, Method method) {
  Table()[{type, name}] = std::move(method);
  return true;
}

const TemplateMethods::Method* TemplateMethods::Find(const std::string& type, const std::string& name) {
  auto it = Table().find({type, name});
  return it == Table().end() ? nullptr : &it->second;
}

}  // namespace engine
