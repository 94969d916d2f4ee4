/*
 * Runs the find-list places that show an empty plate. Initial and refill slots wait four frames,
 * take an item number from the level's tracker and change type into that item's label; without a
 * usable number they stay as they are. A blank place starts no timer and so never lists anything
 * by itself.
 */
#include "board/find_slots.h"

#include <cmath>

#include "board/find_list.h"
#include "board/item_label.h"
#include "board/names.h"
#include "board/neighbours.h"
#include "level/layout.h"

namespace board {

namespace {

constexpr int kTurn = 0;
constexpr int kWaitFrames = 4;

// Turns a waiting place into the label of `item`, an item number drawn by the tracker.
void list(engine::Instance& place, state::GameState& game, state::Level at, double item) {
  // Refuses the 0 that stands for a missing tracker, and fractions such as 2.5, which the cast
  // below would otherwise cut to item 2.
  if (item >= 1 && item <= state::kItems && item == std::floor(item)) {
    place.world().change_type<Item_Label>(place, game, at, static_cast<int>(item));
  }
}

void show_empty_plate(engine::Instance& place) {
  place.set_sprite(kPlateSprite);
  place.frame_index = kEmptyPlate;
}

}  // namespace

Initial_Slot::Initial_Slot(state::GameState& state, state::Level at, int place)
    : GameObject(state), at_(at), place_(place) {}

std::string Initial_Slot::type_name() const { return initial_slot_type(at_, place_); }

void Initial_Slot::on_create() {
  timers[kTurn].start(kWaitFrames);
  level::take_layout_place(*this, state().place(state::out_place(place_)));
  show_empty_plate(*this);
}

void Initial_Slot::on_timer(int index) {
  if (index != kTurn) return;
  const auto* order = tracker(world(), at_);
  // The place number is the index itself, so place 1 reads element 1, unlike kPlaceX, where place
  // 1 is element 0.
  const double item = order == nullptr ? 0 : order->random_numbers[static_cast<std::size_t>(place_)];
  // Copied out of the members because the loop below also reaches this slot and changes its type
  // while it is still running.
  state::GameState& game = state();
  const state::Level at = at_;
  world().for_each(type_name(), [&](engine::Instance& slot) { list(slot, game, at, item); });
}

Refill_Slot::Refill_Slot(state::GameState& state, state::Level at, double found_count)
    : GameObject(state), at_(at), found_count_(found_count) {}

std::string Refill_Slot::type_name() const { return refill_slot_type(at_); }

void Refill_Slot::on_create() {
  timers[kTurn].start(kWaitFrames);
  show_empty_plate(*this);
}

void Refill_Slot::on_timer(int index) {
  if (index != kTurn) return;
  const auto* order = tracker(world(), at_);
  if (order != nullptr) list(*this, state(), at_, order->draw_after(found_count_));
}

Code_Blank::Code_Blank(state::GameState& state, state::Group group) : GameObject(state), group_(group) {}

std::string Code_Blank::type_name() const { return blank_type(group_); }

void Code_Blank::on_create() { show_empty_plate(*this); }

}  // namespace board
