#include "level/hint.h"

#include "level/global_counter.h"
#include "level/group_lookup.h"
#include "level/layout.h"

namespace level {

namespace {

state::Place lamp_place(int lamp) {
  return static_cast<state::Place>(static_cast<int>(state::Place::kHintLamp1) + lamp - 1);
}

}  // namespace

void Code_Hint::on_create() {
  set_sprite("Code_Hint");
  image_speed = 0;
  HintCounter = kHintsAtStart;
  take_layout_place(*this, state().place(state::Place::kHint));
}

// Every press asks for a hint, whatever is left or already armed, and starts the streak of finds
// without a hint again.
void Code_Hint::on_press() {
  play("Click");
  if (auto* prompt = of_group<Code_Pick_Object>(world(), group_)) prompt->HintClick = 1;
  frame_index = kPressed;
  if (auto* controller = of_group<Global_Counter>(world(), group_)) controller->localcount = 0;
}

std::string Code_Hint_Lamp::type_name() const {
  return "Code_Hint_" + std::to_string(lamp_) + std::string(state::suffix(group_));
}

void Code_Hint_Lamp::on_create() {
  set_sprite("Code_Hint_Lamp");
  image_speed = 0;
  take_layout_place(*this, state().place(lamp_place(lamp_)));
}

void Code_Hint_Lamp::on_step() {
  const Code_Hint* hint = of_group<Code_Hint>(world(), group_);
  if (hint == nullptr) return;
  frame_index = hint->HintCounter > lamp_ - 1 ? kLit : kDark;
}

void Code_Pick_Object::on_create() {
  set_sprite("Code_Pick_Object");
  HintClick = 0;
  hintnotused = 0;
  opacity = 0;
  take_layout_place(*this, state().place(state::Place::kPickObject));
}

void Code_Pick_Object::on_step() {
  if (HintClick == 1 && timers[kDim].idle()) {
    hintnotused = 1;
    timers[kDim].start(kFirstBlinkDelay);
  }
}

void Code_Pick_Object::on_timer(int index) {
  if (index == kDim) blink(kDimOpacity, kBright, kDimFrames);
  if (index == kBright) blink(kBrightOpacity, kDim, kBrightFrames);
}

// One phase of the blink while the pick is armed; once a hint is picked the next phase hides the
// prompt and the blink stops.
void Code_Pick_Object::blink(double shown, int next_timer, int frames) {
  if (hintnotused != 1) {
    opacity = 0;
    return;
  }
  opacity = shown;
  HintClick = 0;
  timers[static_cast<std::size_t>(next_timer)].start(frames);
}

}  // namespace level
