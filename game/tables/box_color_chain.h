#pragma once
// The box colouring chain: a box part's colour button picks a colour option (BoxColorConfig),
// whose lid and body halves each name a material list (ColorMaterialsConfig).
#include <string>
#include <vector>

#include "game/tables/box_config.h"

// Number of colour buttons on the decoration screen, one per colour slot of a box part.
inline constexpr int kBoxColorButtons = 13;

// The colour option (a BoxColorConfig key) behind button `button` (0 to 12) of `part`; -1 when the
// part offers no colour there. A button outside 0 to 12 is an error.
double BoxColorOption(const Class_BoxConfig& part, int button);

// The material paths ("Prefabs/Model/Materials/" + name) of ColorMaterialsConfig row `colorIndex`,
// in slot order, empty names dropped. A colour index the table lacks is an error.
std::vector<std::string> ColorMaterialPaths(double colorIndex);
