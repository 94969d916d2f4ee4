/*
 * Puts the advertising objects and the store button into the world.
 */
#include "promo/placement.h"

#include "promo/ads.h"
#include "promo/more_apps.h"

namespace promo {

void place_start_up(engine::World& world, state::GameState& state) {
  // One check covers both objects, since they are placed together and both are persistent.
  if (world.exists("Code_LoadAD")) return;
  world.place<Code_LoadAD>(0, 0, state);
  world.place<Code_ShowAD>(0, 0, state);
}

void place_more_apps(engine::World& world, state::GameState& state) {
  world.place<Code_More_Apps>(kMoreAppsX, kMoreAppsY, state);
}

}  // namespace promo
