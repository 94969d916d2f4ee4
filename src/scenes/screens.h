#pragma once

#include "engine/world.h"
#include "state/game_state.h"

namespace scenes {

// The title, the help screen and the level map.
void add_screens(engine::World& world, state::GameState& state);

}  // namespace scenes
