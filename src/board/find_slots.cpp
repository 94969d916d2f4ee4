#include "board/find_slots.h"

#include <cmath>

#include "board/find_list.h"
#include "board/item_label.h"
#include "board/names.h"
#include "board/neighbours.h"

namespace board {

namespace {

constexpr int kTurn = 0;
constexpr int kWaitFrames = 4;
constexpr double kBlankFrom = 42;  // a draw this high stands for nothing left to list

// Turns a waiting place into the label of `item`, or into an empty place.
void list(engine::Instance& place, state::GameState& game, state::Level at, double item) {
  if (item >= 1 && item <= state::kItems && item == std::floor(item)) {
    place.world().change_type<Item_Label>(place, game, at, static_cast<int>(item));
  } else if (item >= kBlankFrom) {
    place.world().change_type<Code_Blank>(place, game, at.group);
  }
}

double draw_of(const engine::World& world, state::Level at, int draw) {
  const auto* order = tracker(world, at);
  return order == nullptr ? 0 : order->random_numbers[static_cast<std::size_t>(draw)];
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
  const state::Position& saved = state().place(state::out_place(place_));
  if (saved.captured()) {
    x = saved.x;
    y = saved.y;
  }
  show_empty_plate(*this);
}

void Initial_Slot::on_timer(int index) {
  if (index != kTurn) return;
  const double item = draw_of(world(), at_, place_);
  state::GameState& game = state();
  const state::Level at = at_;
  world().for_each(type_name(), [&](engine::Instance& slot) { list(slot, game, at, item); });
}

Refill_Slot::Refill_Slot(state::GameState& state, state::Level at, int draw)
    : GameObject(state), at_(at), draw_(draw) {}

std::string Refill_Slot::type_name() const { return refill_slot_type(at_); }

void Refill_Slot::on_create() {
  timers[kTurn].start(kWaitFrames);
  show_empty_plate(*this);
}

void Refill_Slot::on_timer(int index) {
  if (index != kTurn) return;
  list(*this, state(), at_, draw_of(world(), at_, draw_));
}

Code_Blank::Code_Blank(state::GameState& state, state::Group group) : GameObject(state), group_(group) {}

std::string Code_Blank::type_name() const { return blank_type(group_); }

void Code_Blank::on_create() { show_empty_plate(*this); }

}  // namespace board
