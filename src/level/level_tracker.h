#pragma once

#include <array>
#include <string>

#include "state/game_object.h"
#include "state/levels.h"

namespace level {

// The level tracker (`Level_<k>_Tracker<G>`): the random order of the 40 items, the progress
// copied into the game state, and the pinch zoom.
class Level_Tracker : public state::GameObject {
 public:
  Level_Tracker(state::GameState& state, state::Level at) : GameObject(state), at_(at) {}
  [[nodiscard]] std::string type_name() const override;
  [[nodiscard]] state::Level level() const { return at_; }

  // The item order `random_number_1` to `random_number_40` (index 0 unused) and the current draw.
  std::array<double, state::kItems + 1> random_numbers{};
  double random_number = 0;

 private:
  state::Level at_;
};

}  // namespace level
