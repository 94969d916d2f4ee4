#pragma once

#include "engine/world.h"
#include "state/game_state.h"

namespace achievements {

// Where level 1 shows its banners, side by side in the top bar. The other levels take these
// places through the layout. Every banner keeps headroom above it for its rest.
inline constexpr double kBannerLeft = 340;  // the first banner's centre
inline constexpr double kBannerStep = 50;
inline constexpr double kBannerY = 46;

// Level 1 only: the layout capture. Placed before the objects whose places it reads.
void place_capture(engine::World& world, state::GameState& state);
// Level 1 places its own ten banners; levels 2 to 10 place the object that creates theirs.
void place_banners(engine::World& world, state::GameState& state, int level_number);

}  // namespace achievements
