/*
 * Registers DishItems, which holds only row and column counts, as a component.
 */
#include "game/puzzle/play/dish_items.h"

#include "engine/assets/component_registry.h"

ENGINE_REGISTER_COMPONENT(DishItems);
