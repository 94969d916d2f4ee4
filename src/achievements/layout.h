#pragma once

#include <string>

#include "state/game_object.h"

namespace achievements {

// `Code_Create_Positions_1`, in level 1: copies where the scene put the 23 in-level objects into
// the layout, at once, and writes the layout to the settings 25 frames later. Every start of
// level 1 does both, so a stale layout in the file is replaced.
class Code_Create_Positions_1 : public state::GameObject {
 public:
  using GameObject::GameObject;
  [[nodiscard]] std::string type_name() const override { return "Code_Create_Positions_1"; }
  void on_create() override;
  void on_timer(int index) override;
};

// `Code_Create_Positions_<N>`, N 2 to 10: creates the ten banners of level N at the captured
// places, as they stand: a place never captured puts its banner at (0, 0).
class Code_Create_Positions : public state::GameObject {
 public:
  Code_Create_Positions(state::GameState& state, int level_number) : GameObject(state), number_(level_number) {}
  [[nodiscard]] std::string type_name() const override { return "Code_Create_Positions_" + std::to_string(number_); }
  void on_create() override;

 private:
  int number_;
};

// The instance in level 1 from which a place is captured.
[[nodiscard]] std::string captured_type(state::Place place);

}  // namespace achievements
