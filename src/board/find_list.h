#pragma once

#include <array>
#include <string>

#include "level/global_counter.h"
#include "level/level_tracker.h"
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

// The find count (finds plus 6) runs from 6 to 46. The first 36 finds each list one more item
// in their place; the last four leave it empty.
constexpr double kFirstFindCount = level::Global_Counter::kNoFinds + 1;
constexpr double kLastRefillCount = level::Global_Counter::kNoFinds + level::Level_Tracker::kLastListedFind;

}  // namespace board
