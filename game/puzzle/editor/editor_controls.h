#pragma once
// What both level editors do with their controls: read a palette from its content (one button a
// child, the child's first child the sample object it places) and wire a button that may be
// missing from the template.
#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine
class ObjItems;

// Fills `buttons` and `samples` in the content's child order; a child without a button or
// without a sample gives an empty entry, so the two lists stay index for index.
void CollectPalette(const engine::Ref<engine::Transform>& content,
                    std::vector<engine::Ref<engine::Button>>& buttons,
                    std::vector<engine::Ref<ObjItems>>& samples);

void Wire(const engine::Ref<engine::Button>& button, std::function<void()> action);
