#pragma once

#include "engine/world.h"
#include "state/game_state.h"

namespace promo {

// Where the title shows the store button: low in the middle, between its sound and exit buttons.
inline constexpr double kMoreAppsX = 500;
inline constexpr double kMoreAppsY = 548;

// The advertising set-up, once a run: a scene entered again finds it there and places nothing.
void place_start_up(engine::World& world, state::GameState& state);
void place_more_apps(engine::World& world, state::GameState& state);

}  // namespace promo
