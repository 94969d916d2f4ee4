#pragma once

#include <string>

#include "state/game_object.h"
#include "state/levels.h"

namespace board {

// A place of the find-list at the start of a level (`Blank_0<j>_Code_Level_<k><G>`): four
// frames in, it becomes the label of draw j of the level's item order.
class Initial_Slot : public state::GameObject {
 public:
  Initial_Slot(state::GameState& state, state::Level at, int place);

  [[nodiscard]] std::string type_name() const override;
  void on_create() override;
  void on_timer(int index) override;

 private:
  state::Level at_;
  int place_;
};

// A place whose item has just been found (`Blank_05_Code_Level_<k><G>`): four frames later it
// becomes the label of the draw that its find lists. Each keeps the count of its own find, so
// finds in consecutive frames each list their own item.
class Refill_Slot : public state::GameObject {
 public:
  Refill_Slot(state::GameState& state, state::Level at, double found_count);

  [[nodiscard]] std::string type_name() const override;
  void on_create() override;
  void on_timer(int index) override;

  [[nodiscard]] double found_count() const { return found_count_; }

 private:
  state::Level at_;
  double found_count_;
};

// A place with nothing left to list (`Code_Blank<G>`), from the 37th find on.
class Code_Blank : public state::GameObject {
 public:
  Code_Blank(state::GameState& state, state::Group group);

  [[nodiscard]] std::string type_name() const override;
  void on_create() override;

 private:
  state::Group group_;
};

}  // namespace board
