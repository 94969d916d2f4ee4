#pragma once

#include <numeric>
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
#include "support/test_game.h"

namespace testing_support {

// A level with the board in it: the grid's 40 items, the level's controller, tracker, hint
// button and prompt, and the four places of the find-list. They come in the order a level
// creates them, or with the find-list first, which makes every label react to its find a frame
// late, or with the find-list among the items, so that a label can react late to its find when
// the next find has already been counted.
struct BoardGame : TestGame {
  enum class Order { kItemsFirst, kSlotsFirst, kSlotsAmongItems };

  state::Level at;

  void start_level(int number, Order order = Order::kItemsFirst) {
    at = state::Level::of_number(number);
    world.add_scene("Board", [this, order](engine::World& w) {
      if (order == Order::kSlotsFirst) board::place_initial_slots(w, state, at);
      if (order == Order::kSlotsAmongItems) {
        place_grid_items(w, 1, 20);
        board::place_initial_slots(w, state, at);
        place_grid_items(w, 21, 40);
      } else {
        board::place_items(w, state, at);
      }
      w.place<level::Global_Counter>(500, 50, state, at.group);
      auto& tracker = w.place<level::Level_Tracker>(0, 0, state, at);
      std::vector<int> items(state::kItems);
      std::iota(items.begin(), items.end(), 1);
      w.random().shuffle(items);
      for (int draw = 1; draw <= state::kItems; ++draw) tracker.random_numbers[draw] = items[draw - 1];
      w.place<level::Code_Hint>(900, 50, state, at.group);
      w.place<level::Code_Pick_Object>(500, 500, state, at.group);
      if (order == Order::kItemsFirst) board::place_initial_slots(w, state, at);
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

  // What the hint button and the prompt do in the frame of a request: the request stands and
  // the pick is armed. The prompt takes the request back 25 frames later.
  void request_hint() {
    prompt().HintClick = 1;
    prompt().hintnotused = 1;
  }
};

}  // namespace testing_support
