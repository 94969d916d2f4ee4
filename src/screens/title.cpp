#include "screens/title.h"

#include <utility>

#include "screens/scene_names.h"

namespace screens {

namespace {

// The frame of a title button while the pointer is over it, or after a press.
constexpr double kLit = 1;
// Frames of the sound switch at rest.
constexpr double kSoundOn = 0;
constexpr double kSoundOff = 2;

constexpr int kLeave = 0;  // timer of the delayed buttons
constexpr int kClickFrames = 5;
constexpr int kShowSetting = 1;  // timer of the sound switch
// The switch shows the sound as on until the setting has surely been loaded.
constexpr int kSettingShownAfter = 25;

}  // namespace

Delayed_Scene_Button::Delayed_Scene_Button(state::GameState& state, std::string type, std::string scene)
    : Screen_Button(state, std::move(type), kLit), scene_(std::move(scene)) {}

void Delayed_Scene_Button::on_press() {
  frame_index = kLit;
  // A setting that is neither on nor off (only a hand-edited file holds one) leaves it lit.
  if (state().muted == 1) {
    world().play_sound("Click");
    timers[kLeave].start(kClickFrames);
  } else if (state().muted == 0) {
    timers[kLeave].start(kClickFrames);
  }
}

void Delayed_Scene_Button::on_timer(int index) {
  if (index == kLeave) world().goto_scene(scene_);
}

Code_Play_Button::Code_Play_Button(state::GameState& state)
    : Delayed_Scene_Button(state, "Code_Play_Button", kLevelMapScreen) {}

Code_Help_Button::Code_Help_Button(state::GameState& state)
    : Delayed_Scene_Button(state, "Code_Help_Button", kHelpScreen) {}

Code_Sound_Button::Code_Sound_Button(state::GameState& state) : Screen_Button(state, "Code_Sound_Button", kLit) {}

void Code_Sound_Button::on_create() {
  Screen_Button::on_create();
  timers[kShowSetting].start(kSettingShownAfter);
}

void Code_Sound_Button::on_leave() { show_setting(); }

void Code_Sound_Button::on_timer(int index) {
  if (index == kShowSetting) show_setting();
}

void Code_Sound_Button::show_setting() {
  if (state().muted == 1) frame_index = kSoundOn;
  if (state().muted == 0) frame_index = kSoundOff;
}

void Code_Sound_Button::on_press() {
  // Any setting above a half counts as on, as an edited file may hold one.
  const bool turning_off = state().muted > 0.5;
  state().muted = turning_off ? 0 : 1;
  frame_index = turning_off ? kSoundOff : kSoundOn;
  // Clicks either way, so the player hears the press that turns the sound off.
  world().play_sound("Click");
}

Code_Exit_Button::Code_Exit_Button(state::GameState& state) : Screen_Button(state, "Code_Exit_Button", kLit) {}

// The game saves once whenever it ends, so the button itself only ends it.
void Code_Exit_Button::on_press() { world().end_game(); }

}  // namespace screens
