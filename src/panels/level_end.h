#pragma once

#include <string>

#include "state/game_object.h"
#include "state/levels.h"

namespace panels {

// The panel that ends a level: saves, stops the countdown, slides in from the left, comes to
// rest in the middle and goes to the level map at the next press anywhere.
class Level_End_Panel : public state::GameObject {
 public:
  using GameObject::GameObject;

  void on_create() override;
  void on_timer(int index) override;
  void on_press_anywhere() override;

 protected:
  // Only a clear removes the countdown; a game over comes from the countdown itself.
  [[nodiscard]] virtual bool removes_countdown() const = 0;
};

// The clear panel of a rating of 2 to 5 stars; the group only says which controller made it.
class Code_Level_Clear_Stars : public Level_End_Panel {
 public:
  Code_Level_Clear_Stars(state::GameState& state, int stars, state::Group group);

  [[nodiscard]] std::string type_name() const override;
  void on_create() override;
  void on_draw(engine::Canvas& canvas) override;
  [[nodiscard]] int stars() const { return stars_; }

 protected:
  [[nodiscard]] bool removes_countdown() const override { return true; }

 private:
  int stars_;
  state::Group group_;
  const engine::Sprite* rating_ = nullptr;
};

// The panel that comes when the countdown has run out.
class Code_Game_Over : public Level_End_Panel {
 public:
  using Level_End_Panel::Level_End_Panel;

  [[nodiscard]] std::string type_name() const override { return "Code_Game_Over"; }
  void on_create() override;

 protected:
  [[nodiscard]] bool removes_countdown() const override { return false; }
};

}  // namespace panels
