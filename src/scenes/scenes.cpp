#include "scenes/scenes.h"

#include <string>

namespace scenes {

std::string level_scene(int number) { return "Level_" + std::to_string(number); }

void add_scenes(engine::World& world, state::GameState& /*state*/) {
  world.add_scene(kTitle, [](engine::World&) {});
}

}  // namespace scenes
