#pragma once

#include <string>

#include "state/game_object.h"
#include "state/levels.h"

namespace board {

// One of the 40 things hidden in a level's picture (`Code_L1_<n><G>`). The four levels of a
// group share the group's 40 types. It can be found only while a label lists it; a hint spent
// on it makes it flash, enlarged, until it is found.
class Hidden_Item : public state::GameObject {
 public:
  Hidden_Item(state::GameState& state, state::Group group, int item, std::string name, std::string sprite);

  [[nodiscard]] std::string type_name() const override;
  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;

  [[nodiscard]] state::Group group() const { return group_; }
  [[nodiscard]] int item() const { return item_; }
  // What its label calls it.
  [[nodiscard]] const std::string& name() const { return name_; }

  double L = 0;         // `L<n>`: listed and not yet found
  double HintUsed = 0;  // a hint has been spent on it
  double on = 0;        // its flash has started

 private:
  [[nodiscard]] bool pressed() const;
  void find();
  void flash();

  state::Group group_;
  int item_;
  std::string name_;
  std::string sprite_;
};

}  // namespace board
