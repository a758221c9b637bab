/*
 * Registers the clasp and box view components under their class names.
 */
#include "game/puzzle/box_item_ani.h"

#include "engine/assets/component_registry.h"

ENGINE_REGISTER_COMPONENT(Buckle);
ENGINE_REGISTER_COMPONENT(BoxItemAni);
