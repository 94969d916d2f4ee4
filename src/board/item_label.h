#pragma once

#include <string>
#include <string_view>

#include "state/game_object.h"
#include "state/levels.h"

namespace board {

// An entry of the find-list (`Code_L<k>_<k>_<n><G>`): it lists item n, so the item can be
// found. It blinks while a hint may be picked, and a press on it then spends the hint on its
// item. The labels of slots 2 to 4 are subtypes of the slot-1 label of the same item: a find
// reaches them through the slot-1 name.
class Item_Label : public state::GameObject {
 public:
  Item_Label(state::GameState& state, state::Level at, int item);

  [[nodiscard]] std::string type_name() const override;
  [[nodiscard]] bool is_a(std::string_view type) const override;
  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;
  void on_press() override;
  void on_draw(engine::Canvas& canvas) override;

  [[nodiscard]] state::Level level() const { return at_; }
  [[nodiscard]] int item() const { return item_; }
  [[nodiscard]] const std::string& text() const { return text_; }

  double L_Dead = 0;  // `L<n>_Dead`: its item has been found
  // The find count that the item's find raised, kept with the flag: what takes this place is
  // decided by the label's own find, however close the next one follows.
  double found_count = 0;

 private:
  void start_blink();
  void blink(double shown, int next_timer, int frames);
  void give_way();
  [[nodiscard]] bool pick_armed() const;

  state::Level at_;
  int item_;
  std::string text_;
};

}  // namespace board
