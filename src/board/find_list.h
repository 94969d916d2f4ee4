#pragma once

#include <array>
#include <string>

#include "state/levels.h"

// The find-list: four places along the bottom of a level, each holding the label of an item to
// look for, or a plate waiting for one.
namespace board {

constexpr int kPlaces = 4;
// Where the places stand while no layout has been captured: below the picture, each plate at
// least 64 units in both directions so that a finger finds it.
constexpr std::array<double, kPlaces> kPlaceX = {128, 376, 624, 872};
constexpr double kPlaceY = 567;

// One plate sprite for the whole find-list: a label writes its item's name over frame 0; slots
// and spent places show frame 1.
inline const std::string kPlateSprite = "Find_List_Plate";
constexpr int kLabelPlate = 0;
constexpr int kEmptyPlate = 1;

// The find count (finds plus 6) runs from 6 to 46. The first 36 finds each list one more item;
// the last four leave their places empty.
constexpr double kFirstFindCount = 7;
constexpr double kLastRefillCount = 42;

// The draw of the tracker's item order that the find raising the count to `count` lists: draws
// 6 to 40 for the first 35 finds and draw 5, passed over at the start, for the 36th. Draws 1 to
// 4 belong to the initial slots. 0 for a count that lists nothing.
[[nodiscard]] constexpr int draw_listed_by(double count) {
  if (count < kFirstFindCount || count > kLastRefillCount) return 0;
  if (count == kLastRefillCount) return 5;
  return static_cast<int>(count) - 1;
}

}  // namespace board
