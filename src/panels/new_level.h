#pragma once

#include <string>

#include "state/game_object.h"
#include "state/levels.h"

namespace panels {

// Crosses the level once when 30 items are found while the next level was locked, and goes at
// the next press anywhere, which the rest of the level still sees.
class Code_New_Level : public state::GameObject {
 public:
  Code_New_Level(state::GameState& state, state::Group group) : GameObject(state), group_(group) {}

  [[nodiscard]] std::string type_name() const override;
  void on_create() override;
  void on_press_anywhere() override;

 private:
  state::Group group_;
};

}  // namespace panels
