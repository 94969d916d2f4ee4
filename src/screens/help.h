#pragma once

#include <string>

#include "state/game_object.h"

namespace screens {

// Takes the player back to the title at the first new press anywhere on the help screen. A
// finger still down from the title's help button does not count, so a slow tap shows the help.
class Mouse_Clicked_Exit : public state::GameObject {
 public:
  using GameObject::GameObject;

  [[nodiscard]] std::string type_name() const override { return "Mouse_Clicked_Exit"; }
  void on_press_anywhere() override;
  void on_back() override;
};

}  // namespace screens
