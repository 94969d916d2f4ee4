#pragma once

#include "engine/world.h"
#include "state/game_state.h"

namespace scenes {

constexpr const char* kTitle = "Main_Screen";
constexpr const char* kHelp = "Help_Screen";
constexpr const char* kMap = "Level_Map_Screen";
// "Level_1" to "Level_10".
[[nodiscard]] std::string level_scene(int number);

// Makes every scene of the game known to the world. The state lives as long as the world.
void add_scenes(engine::World& world, state::GameState& state);

}  // namespace scenes
