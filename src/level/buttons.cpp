#include "level/buttons.h"

#include "level/layout.h"
#include "screens/scene_names.h"

namespace level {

namespace {

// Groups I and II share the first group's buttons; the last group has its own.
std::string button_name(const char* stem, state::Group group) {
  return std::string(stem) + (group == state::Group::kIII ? "_III" : "");
}

}  // namespace

std::string Code_Exit::type_name() const { return button_name("Code_Exit", group_); }

void Code_Exit::on_create() {
  set_sprite("Code_Exit");
  image_speed = 0;
  frame_index = kAtRest;
  take_layout_place(*this, state().place(state::Place::kExit));
}

// Every press saves and starts the wait again, chosen by the sound setting of that press.
void Code_Exit::on_press() {
  save_all();
  frame_index = kPressed;
  play("Click");
  timers[kLeave].start(sound_on() ? kWaitForClick : kSilentWait);
}

void Code_Exit::on_timer(int index) {
  if (index == kLeave) world().goto_scene(screens::kLevelMapScreen);
}

std::string Code_Sound::type_name() const { return button_name("Code_Sound", group_); }

void Code_Sound::on_create() {
  set_sprite("Code_Sound");
  image_speed = 0;
  show_setting();
  take_layout_place(*this, state().place(state::Place::kSound));
}

void Code_Sound::on_press() {
  state().muted = state().muted == 0 ? 1 : 0;
  world().play_sound("Click");
  show_setting();
}

// The back key acts only on platforms that ask for it, which this game never does.
void Code_Sound::on_back() {
  if (state().win8phone == 1) world().goto_scene(screens::kLevelMapScreen);
}

}  // namespace level
