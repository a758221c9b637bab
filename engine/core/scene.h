#pragma once
// A scene: an ordered list of root objects. The engine has the active scene and the
// persistent scene that holds objects which survive scene changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  // A root object by name, or nullptr.
  GameObject* FindRoot(const std::string& name) const;

 private:
  friend class Engine;
  friend class GameObject;
  friend class Transform;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
