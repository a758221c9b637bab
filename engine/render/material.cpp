/*
 * Builds materials from JSON and, during static initialisation, registers the loader that resource
 * lookups use.
 */
#include "engine/render/material.h"

#include <fstream>

#include "engine/assets/resources.h"

namespace engine {

std::shared_ptr<Material> Material::FromJson(const Json& json, const std::string& source) {
  auto material = std::make_shared<Material>();
  ReadContext ctx(source, nullptr);
  ReadDeclaredFields(json, *material, ctx, {"name"});
  // The name is not among the declared fields, so it is exempted above and read separately.
  if (auto it = json.find("name"); it != json.end()) ReadField(*it, material->name, ctx);
  return material;
}

namespace {

const bool registered = [] {
  Resources::RegisterLoader<Material>([](const std::string& path) -> std::shared_ptr<Material> {
    auto file = Resources::FindFile(path, {".json", ".mat"});
    if (!file) return nullptr;
    std::ifstream in(*file);
    // Parsing without exceptions yields a discarded value, which becomes an error naming the file.
    Json json = Json::parse(in, nullptr, false);
    if (json.is_discarded()) throw AssetError(file->string() + ": not valid JSON");
    auto material = Material::FromJson(json, file->string());
    // "Models/Wood" gives "Wood"; a path without a slash is used whole.
    if (material->name.empty()) material->name = path.substr(path.find_last_of('/') + 1);
    return material;
  });
  return true;
}();

}  // namespace
}  // namespace engine
