#pragma once
// The play mode of a level: tap foods into a box, or drag them onto ghost targets.
enum class modeType { clickmode = 0, Dragmode = 1 };
