#include "board/item_label.h"

#include "board/find_list.h"
#include "board/find_slots.h"
#include "board/hidden_item.h"
#include "board/names.h"
#include "board/neighbours.h"

namespace board {

namespace {

constexpr int kDim = 5;     // runs when the label dims
constexpr int kBright = 6;  // runs when it brightens
// The labels blink in step with the pick prompt.
using Prompt = level::Code_Pick_Object;

const std::string kLabelFont = "label";
constexpr engine::Colour kInk = engine::rgb(58, 36, 20);

}  // namespace

Item_Label::Item_Label(state::GameState& state, state::Level at, int item) : GameObject(state), at_(at), item_(item) {}

std::string Item_Label::type_name() const { return label_type(at_, item_); }

bool Item_Label::is_a(std::string_view type) const {
  return type == type_name() || (at_.slot > 1 && type == label_type({at_.group, 1}, item_));
}

void Item_Label::on_create() {
  L_Dead = 0;
  each_of<Hidden_Item>(world(), item_type(at_.group, item_), [&](Hidden_Item& hidden) {
    hidden.L = 1;
    if (text_.empty()) text_ = hidden.name();
  });
  set_sprite(kPlateSprite);
  frame_index = kLabelPlate;
}

void Item_Label::on_step() {
  start_blink();
  give_way();
}

void Item_Label::start_blink() {
  const auto* asked = prompt(world(), at_.group);
  if (asked != nullptr && asked->HintClick == 1 && timers[kDim].idle()) timers[kDim].start(Prompt::kFirstBlinkDelay);
}

// Once its item is found, every label of this type hands its place to the refill slot, or from
// the 37th find on leaves it empty.
void Item_Label::give_way() {
  if (L_Dead != 1) return;
  const double count = found_count;
  if (count < kFirstFindCount) return;
  state::GameState& game = state();
  const state::Level at = at_;
  world().for_each(type_name(), [&](engine::Instance& place) {
    if (count <= kLastRefillCount) {
      place.world().change_type<Refill_Slot>(place, game, at, count);
    } else {
      place.world().change_type<Code_Blank>(place, game, at.group);
    }
  });
}

bool Item_Label::pick_armed() const {
  const auto* asked = prompt(world(), at_.group);
  return asked != nullptr && asked->hintnotused == 1;
}

void Item_Label::on_timer(int index) {
  if (index == kDim) blink(Prompt::kDimOpacity, kBright, Prompt::kDimFrames);
  if (index == kBright) blink(Prompt::kBrightOpacity, kDim, Prompt::kBrightFrames);
}

// One phase of the blink, in step with the prompt's; once the hint is picked the label's next
// phase shows it steady again.
void Item_Label::blink(double shown, int next_timer, int frames) {
  if (!pick_armed()) {
    opacity = 1;
    return;
  }
  opacity = shown;
  timers[static_cast<std::size_t>(next_timer)].start(frames);
}

// The hint pick: while the prompt is armed, a press on a label spends one hint on its item.
void Item_Label::on_press() {
  bool armed = false;
  each_of_group<Prompt>(world(), at_.group, [&](const Prompt& p) { armed = armed || p.hintnotused == 1; });
  if (!armed) return;
  each_of<Hidden_Item>(world(), item_type(at_.group, item_), [](Hidden_Item& hidden) { hidden.HintUsed = 1; });
  each_of_group<level::Code_Hint>(world(), at_.group, [](level::Code_Hint& hint) { hint.HintCounter -= 1; });
  each_of_group<Prompt>(world(), at_.group, [](Prompt& p) {
    p.HintClick = 0;
    p.hintnotused = 0;
  });
}

void Item_Label::on_draw(engine::Canvas& canvas) {
  draw_self(canvas);
  // Drawn with its own font and ink, leaving the canvas's text settings to those who share them.
  canvas.text({text_, kLabelFont, kInk, {x, y}, engine::Align::kCentre, engine::Align::kCentre, opacity});
}

}  // namespace board
