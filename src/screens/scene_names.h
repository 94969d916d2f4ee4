#pragma once

#include <string>

namespace screens {

// The scenes outside the levels, and the levels' own, by the names the game knows them by.
constexpr const char* kMainScreen = "Main_Screen";
constexpr const char* kHelpScreen = "Help_Screen";
constexpr const char* kLevelMapScreen = "Level_Map_Screen";
// "Level_1" to "Level_10".
[[nodiscard]] inline std::string level_scene(int number) { return "Level_" + std::to_string(number); }

}  // namespace screens
