/*
 * Registers BoxChangeColor with the engine; the component's fields have no logic here.
 */
#include "game/puzzle/box_change_color.h"

#include "engine/assets/component_registry.h"

ENGINE_REGISTER_COMPONENT(BoxChangeColor);
