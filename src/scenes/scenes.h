#pragma once

#include "engine/world.h"
#include "screens/scene_names.h"
#include "state/game_state.h"

namespace scenes {

constexpr const char* kTitle = screens::kMainScreen;
constexpr const char* kHelp = screens::kHelpScreen;
constexpr const char* kMap = screens::kLevelMapScreen;
// "Level_1" to "Level_10".
[[nodiscard]] std::string level_scene(int number);

// Makes every scene of the game known to the world. The state lives as long as the world.
void add_scenes(engine::World& world, state::GameState& state);
// Level_1 to Level_10.
void add_level_scenes(engine::World& world, state::GameState& state);

}  // namespace scenes
