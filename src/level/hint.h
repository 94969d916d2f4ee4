#pragma once

#include <string>

#include "state/game_object.h"
#include "state/levels.h"

namespace level {

// The hint button (`Code_Hint<G>`): each press spends nothing by itself; a label picked while
// the prompt is armed spends one.
class Code_Hint : public state::GameObject {
 public:
  Code_Hint(state::GameState& state, state::Group group) : GameObject(state), group_(group) {}
  [[nodiscard]] std::string type_name() const override { return "Code_Hint" + std::string(state::suffix(group_)); }

  double HintCounter = 100;

 private:
  state::Group group_;
};

// The pick prompt (`Code_Pick_Object<G>`), armed by the hint button.
class Code_Pick_Object : public state::GameObject {
 public:
  Code_Pick_Object(state::GameState& state, state::Group group) : GameObject(state), group_(group) {}
  [[nodiscard]] std::string type_name() const override {
    return "Code_Pick_Object" + std::string(state::suffix(group_));
  }

  double HintClick = 0;
  double hintnotused = 0;

 private:
  state::Group group_;
};

}  // namespace level
