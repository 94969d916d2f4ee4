/*
 * Sets up the achievement banners of a level: level 1 gets them directly in a row, any other level
 * gets one object that creates them from the layout.
 */
#include "achievements/placement.h"

#include "achievements/banner.h"
#include "achievements/layout.h"

namespace achievements {

void place_capture(engine::World& world, state::GameState& state) { world.place<Code_Create_Positions_1>(0, 0, state); }

void place_banners(engine::World& world, state::GameState& state, int level_number) {
  if (level_number != 1) {
    world.place<Code_Create_Positions>(0, 0, state, level_number);
    return;
  }
  const state::Level at = state::Level::of_number(1);
  for (state::Achievement kind : state::kAllAchievements) {
    // Achievement value 0 is centred at x 340, value 9 at 340 + 50 * 9 = 790.
    const double x = kBannerLeft + kBannerStep * static_cast<int>(kind);
    world.place<Achievement_Banner>(x, kBannerY, state, kind, at);
  }
}

}  // namespace achievements
