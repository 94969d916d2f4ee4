/*
 * Gathers scene registration in one call, screens first and then levels, and forwards level scene
 * names.
 */
#include "scenes/scenes.h"

#include <string>

#include "scenes/screens.h"

namespace scenes {

std::string level_scene(int number) { return screens::level_scene(number); }

void add_scenes(engine::World& world, state::GameState& state) {
  add_screens(world, state);
  add_level_scenes(world, state);
}

}  // namespace scenes
