/*
 * Registers DeletePanel with the engine's component registry.
 */
#include "game/puzzle/delete_panel.h"

#include "engine/assets/component_registry.h"

ENGINE_REGISTER_COMPONENT(DeletePanel);
