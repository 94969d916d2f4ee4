#pragma once

#include <string>

#include "engine/instance.h"
#include "engine/world.h"
#include "state/game_state.h"
#include "state/settings.h"

namespace state {

// An instance of the game: it reads and writes the game's state.
class GameObject : public engine::Instance {
 public:
  explicit GameObject(GameState& state) : state_(state) {}

 protected:
  [[nodiscard]] GameState& state() const { return state_; }
  [[nodiscard]] engine::IniFile& settings() const { return world().platform().settings(); }
  [[nodiscard]] bool sound_on() const { return state_.sound_on(); }
  // Plays a sound while the sound is on.
  void play(const std::string& sound) const {
    if (sound_on()) world().play_sound(sound);
  }
  void save_all() const { Save_All_Progress(state_, settings()); }

 private:
  GameState& state_;
};

}  // namespace state
