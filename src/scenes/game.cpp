#include "scenes/game.h"

#include "scenes/scenes.h"
#include "state/settings.h"

namespace scenes {

Game::Game(engine::Platform& platform, const engine::Assets& assets) : platform_(platform), world_(platform, assets) {}

void Game::start() {
  add_scenes(world_, state_);
  world_.start(kTitle);
}

void Game::save() { state::Save_All_Progress(state_, platform_.settings()); }

void Game::run_frame() {
  if (ended_) return;
  world_.run_frame();
  // Whatever ended the game, what the player won since the last save is kept.
  if (!world_.running()) {
    ended_ = true;
    save();
  }
}

void Game::to_background() {
  if (ended_ || world_.paused()) return;
  save();
  world_.set_paused(true);
}

void Game::to_foreground() { world_.set_paused(false); }

void Game::close() {
  if (ended_) return;
  ended_ = true;
  save();
  world_.end_game();
}

}  // namespace scenes
