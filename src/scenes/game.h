#pragma once

#include "engine/assets.h"
#include "engine/platform.h"
#include "engine/world.h"
#include "state/game_state.h"

namespace scenes {

// The whole game on a platform: its state and its world with every scene, and what it does when
// the app goes away, comes back or ends. The game's program and the drive tool both run this.
class Game {
 public:
  Game(engine::Platform& platform, const engine::Assets& assets);

  // Starts at the title; its creation is frame 0, which is not shown.
  void start();
  // One frame. When the world has stopped running, the progress is saved once.
  void run_frame();
  // The app went to the background: the progress is saved, and the world pauses.
  void to_background();
  void to_foreground();
  // The window was closed or the game was told to stop: the progress is saved, and it ends.
  void close();

  [[nodiscard]] engine::World& world() { return world_; }
  [[nodiscard]] const engine::World& world() const { return world_; }
  [[nodiscard]] state::GameState& state() { return state_; }

 private:
  void save();

  engine::Platform& platform_;
  state::GameState state_;
  engine::World world_;
  bool ended_ = false;
};

}  // namespace scenes
