#pragma once

#include <string>

#include "state/game_object.h"

namespace state {

// Loads the saved game, seeds the item shuffles and clears the run's choices. One a run: it
// outlives the scene that places it, and that scene places it only while there is none.
class Global_Variables : public GameObject {
 public:
  explicit Global_Variables(GameState& state) : GameObject(state) { persistent = true; }

  [[nodiscard]] std::string type_name() const override { return "Global_Variables"; }
  void on_create() override;
};

// Clears the level-over flag and picks the store. Placed at start-up and again whenever the
// level map opens, so that a level ended earlier leaves the next one's countdown alone.
class ADs_Variables_NEVER_DELETE : public GameObject {
 public:
  using GameObject::GameObject;

  [[nodiscard]] std::string type_name() const override { return "ADs_Variables_NEVER_DELETE"; }
  void on_create() override;
};

}  // namespace state
