#pragma once
// Scenes from scene prefabs: a scene file is a prefab whose root only groups the scene's root
// objects. Loading one destroys the active scene's objects and builds the new ones; called
// during a frame, it happens at the end of that frame.
#include <string>

namespace engine {

class Prefab;

// "Scenes/Main": the scene is named after the file. AssetError when there is no such file.
void LoadScene(const std::string& prefabPath);
void LoadScene(const Prefab& prefab, const std::string& name);

}  // namespace engine
