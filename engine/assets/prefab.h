#pragma once
// A prefab: a template of an object tree, either a JSON file or a builder function (the
// generated models). See docs/prefabs.md for the file format.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/fields.h"
#include "engine/core/game_object.h"

namespace engine {

class Prefab {
 public:
  using Builder = std::function<GameObject*(Transform* parent)>;

  static std::shared_ptr<const Prefab> FromFile(const std::filesystem::path& file, const std::string& source);
  static std::shared_ptr<const Prefab> FromJson(Json document, const std::string& source);
  static std::shared_ptr<const Prefab> FromBuilder(Builder build, const std::string& source);

  // Builds the tree under `parent` (nullptr: the active scene's root), binds its references,
  // then runs Awake/OnEnable where the tree is active. AssetError when the template is bad.
  GameObject* Instantiate(Transform* parent = nullptr) const;
  // For scene prefabs: the root's children become root objects of the active scene.
  void InstantiateAsScene() const;

  const std::string& source() const { return source_; }
  const Json& document() const { return document_; }

 private:
  GameObject* BuildNode(const Json& node, Transform* parent, ReadContext& ctx) const;
  std::string source_;
  Json document_;
  Builder builder_;
};

GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace engine
