/*
 * Covers both ends of the colouring chain: a button number becomes a part's colour option, and a
 * colour index becomes a list of material paths.
 */
#include "game/tables/box_color_chain.h"

#include <stdexcept>

#include "game/tables/color_materials_config.h"

double BoxColorOption(const Class_BoxConfig& part, int button) {
  // Member pointers in button order: button 0 reads color1, button 12 reads color13.
  const double Class_BoxConfig::*slots[kBoxColorButtons] = {
      &Class_BoxConfig::color1,  &Class_BoxConfig::color2,  &Class_BoxConfig::color3,
      &Class_BoxConfig::color4,  &Class_BoxConfig::color5,  &Class_BoxConfig::color6,
      &Class_BoxConfig::color7,  &Class_BoxConfig::color8,  &Class_BoxConfig::color9,
      &Class_BoxConfig::color10, &Class_BoxConfig::color11, &Class_BoxConfig::color12,
      &Class_BoxConfig::color13};
  if (button < 0 || button >= kBoxColorButtons) {
    throw std::out_of_range("colour button " + std::to_string(button) + " is outside 0 to 12");
  }
  return part.*slots[button];
}

std::vector<std::string> ColorMaterialPaths(double colorIndex) {
  const std::string& names = ColorMaterialsConfig::list.Get(colorIndex).materialsNames;
  std::vector<std::string> paths;
  std::size_t start = 0;
  // For "A||B" this yields A, skips the empty name, yields B, then stops with start at 5, past the
  // size of 4.
  while (start <= names.size()) {
    std::size_t bar = names.find('|', start);
    if (bar == std::string::npos) bar = names.size();
    if (bar > start) paths.push_back("Prefabs/Model/Materials/" + names.substr(start, bar - start));
    start = bar + 1;
  }
  return paths;
}
