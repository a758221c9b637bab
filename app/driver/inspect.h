#pragma once
// What `print PATH` says of an object: the first describer that knows the object (a text's
// text, an input field's text) answers; otherwise "active" or "inactive".
#include <functional>
#include <optional>
#include <string>

#include "engine/core/game_object.h"

namespace driver {

using Describer = std::function<std::optional<std::string>(engine::GameObject&)>;
void RegisterDescriber(Describer describer);

// Finds the object that a path's first name stands for, besides the scene's root objects
// (the screen registry resolves screen names this way).
using PathRoot = std::function<engine::GameObject*(const std::string& firstName)>;
void RegisterPathRoot(PathRoot root);

// The object at PATH, or CommandError: a root object's or screen's name, or a screen's declared
// field ("UIStart.btnStart": the object that field refers to), then child names ("/bg/title").
engine::GameObject& FindObject(const std::string& path);
std::string Describe(engine::GameObject& object);

}  // namespace driver
