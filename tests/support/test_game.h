#pragma once

#include <string>

#include "engine/world.h"
#include "scenes/scenes.h"
#include "state/game_state.h"
#include "support/fakes.h"
#include "support/level_data.h"

namespace testing_support {

// The whole game on a recording platform with box sprites, driven by presses and frames.
struct TestGame {
  RecordingPlatform platform;
  BoxAssets assets;
  state::GameState state;
  engine::World world{platform, assets};

  TestGame() { add_grid_levels(assets); }

  // Starts at the title, as the game does.
  void start(const std::string& scene = scenes::kTitle) {
    scenes::add_scenes(world, state);
    world.start(scene);
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.run_frame();
  }
  // Positions are on the 1000 x 600 display, as a finger touches it.
  void down(double x, double y, int finger = 0) {
    world.input().push({engine::TouchEvent::Kind::kDown, finger, {x, y}});
  }
  void move(double x, double y, int finger = 0) {
    world.input().push({engine::TouchEvent::Kind::kMove, finger, {x, y}});
  }
  void up(int finger = 0) { world.input().push({engine::TouchEvent::Kind::kUp, finger, {}}); }
  // A press and release that the next frame sees as a press.
  void tap(double x, double y) {
    down(x, y);
    up();
  }
};

}  // namespace testing_support
