#pragma once
// The game's own named layers: "Dish" (8) for dishes, "CheckPoint" (9) for slot cells. They
// are defined at start-up by a static initialiser; calling this again restores them.
void DefineGameLayers();
