#pragma once

#include <string>

#include "engine/assets.h"
#include "engine/geometry.h"
#include "support/fakes.h"

namespace testing_support {

// A level data file laid out as a grid: four rows of ten items across the picture, far enough
// apart that no two box sprites meet, even at half as large again.
inline engine::Point grid_position(int item) {
  const int n = item - 1;
  return {70.0 + 96.0 * (n % 10), 160.0 + 100.0 * (n / 10)};
}

inline engine::IniSections grid_level(int number) {
  engine::IniSections data;
  data["level"]["name"] = "Level " + std::to_string(number);
  for (int item = 1; item <= 40; ++item) {
    auto& section = data["item" + std::to_string(item)];
    section["name"] = "Thing " + std::to_string(item);
    section["sprite"] = "Level_" + std::to_string(number) + "_item_" + std::to_string(item);
    section["x"] = std::to_string(grid_position(item).x);
    section["y"] = std::to_string(grid_position(item).y);
  }
  return data;
}

// Every playable level gets the grid as its data file.
inline void add_grid_levels(BoxAssets& assets) {
  for (int number = 1; number <= 10; ++number) {
    assets.data["levels/Level_" + std::to_string(number) + ".ini"] = grid_level(number);
  }
}

}  // namespace testing_support
