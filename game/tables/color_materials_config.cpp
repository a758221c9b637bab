/*
 * Supplies the material list rows, keyed by colorIndex; the names stay one joined string until
 * ColorMaterialPaths splits them.
 */
#include "game/tables/color_materials_config.h"

constinit const Table<Class_ColorMaterialsConfig> ColorMaterialsConfig::list{
    "ColorMaterialsConfig", &Class_ColorMaterialsConfig::colorIndex, &ColorMaterialsConfig::Rows};

std::vector<Class_ColorMaterialsConfig> ColorMaterialsConfig::Rows() {
  return {
#include "game/tables/data/color_materials_config.inc"
  };
}
