#pragma once

#include "engine/world.h"
#include "state/game_state.h"
#include "state/levels.h"

// What a level scene places of the board.
namespace board {

// The 40 hidden items of a level, as its data file lays them out. Throws engine::AssetError,
// naming the file, when the file is missing or an item is incomplete.
void place_items(engine::World& world, state::GameState& state, state::Level at);

// The four places of the find-list, each as the initial slot that lists its first item.
void place_initial_slots(engine::World& world, state::GameState& state, state::Level at);

}  // namespace board
