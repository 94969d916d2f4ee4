#pragma once

#include <string>
#include <vector>

#include "board/board.h"
#include "board/find_list.h"
#include "board/hidden_item.h"
#include "board/item_label.h"
#include "board/names.h"
#include "level/global_counter.h"
#include "level/hint.h"
#include "level/level_tracker.h"
#include "scenes/scenes.h"
#include "support/test_game.h"

namespace testing_support {

// A level played from its start, without the countdown. Besides the level's own scene, two
// stand-ins hold the same objects with the find-list placed first, which makes every label
// react to its find a frame late, or among the items, so that a label can react late to its
// find when the next find has already been counted.
struct BoardGame : TestGame {
  enum class Order { kItemsFirst, kSlotsFirst, kSlotsAmongItems };

  state::Level at;

  void start_level(int number, Order order = Order::kItemsFirst) {
    at = state::Level::of_number(number);
    state.timer = 0;
    if (order == Order::kItemsFirst) {
      start(scenes::level_scene(number));
      return;
    }
    world.add_scene("Board", [this, order](engine::World& w) {
      if (order == Order::kSlotsFirst) {
        board::place_initial_slots(w, state, at);
        board::place_items(w, state, at);
      } else {
        place_grid_items(w, 1, 20);
        board::place_initial_slots(w, state, at);
        place_grid_items(w, 21, 40);
      }
      w.place<level::Global_Counter>(500, 50, state, at.group);
      w.place<level::Level_Tracker>(0, 0, state, at);
      w.place<level::Code_Hint>(884, 50, state, at.group);
      w.place<level::Code_Pick_Object>(500, 505, state, at.group);
    });
    start("Board");
  }

  void place_grid_items(engine::World& w, int from, int to) {
    for (int n = from; n <= to; ++n) {
      w.place<board::Hidden_Item>(grid_position(n).x, grid_position(n).y, state, at.group, n,
                                  "Thing " + std::to_string(n), "item");
    }
  }

  // Runs frames until the given frame of the scene has run.
  void step_to(long frame) { step(static_cast<int>(frame - world.scene_frame())); }
  [[nodiscard]] long frame() const { return static_cast<long>(world.scene_frame()); }

  [[nodiscard]] level::Global_Counter& counter() const { return *world.first<level::Global_Counter>(); }
  [[nodiscard]] level::Level_Tracker& tracker() const { return *world.first<level::Level_Tracker>(); }
  [[nodiscard]] level::Code_Hint& hint() const { return *world.first<level::Code_Hint>(); }
  [[nodiscard]] level::Code_Pick_Object& prompt() const { return *world.first<level::Code_Pick_Object>(); }
  [[nodiscard]] int draw(int j) const { return static_cast<int>(tracker().random_numbers[j]); }

  [[nodiscard]] board::Hidden_Item* item(int n) const {
    return dynamic_cast<board::Hidden_Item*>(world.first(board::item_type(at.group, n)));
  }
  // Whatever stands at place j (1 to 4) of the find-list.
  [[nodiscard]] engine::Instance* place(int j) const {
    for (const engine::Instance* i : world.instances()) {
      if (i->x == board::kPlaceX[j - 1] && i->y == board::kPlaceY) return const_cast<engine::Instance*>(i);
    }
    return nullptr;
  }
  [[nodiscard]] std::string place_type(int j) const {
    const engine::Instance* i = place(j);
    return i == nullptr ? "nothing" : i->type_name();
  }
  [[nodiscard]] board::Item_Label* label_at(int j) const { return dynamic_cast<board::Item_Label*>(place(j)); }
  // The items that the find-list shows.
  [[nodiscard]] std::vector<int> listed() const {
    std::vector<int> items;
    world.for_each<board::Item_Label>([&](const board::Item_Label& l) { items.push_back(l.item()); });
    return items;
  }

  void press_item(int n) { tap(grid_position(n).x, grid_position(n).y); }
  void press_place(int j) { tap(board::kPlaceX[j - 1], board::kPlaceY); }

  // A press on the hint button, which the next frame sees.
  void request_hint() { tap(hint().x, hint().y); }
};

}  // namespace testing_support
