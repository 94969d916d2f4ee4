#include "screens/map_buttons.h"

#include <utility>

#include "screens/map_selection.h"
#include "screens/scene_names.h"

namespace screens {

namespace {

// Frames of the map's buttons besides the one at rest.
constexpr double kPressed = 1;
constexpr double kPointerOver = 2;

constexpr double kHidden = 0;
constexpr double kShown = 1;

}  // namespace

Map_Button::Map_Button(state::GameState& state, std::string type)
    : Screen_Button(state, std::move(type), kPointerOver) {}

void Map_Button::on_press() {
  before_click();
  frame_index = kPressed;
  play("Click");
  act();
}

void Map_Button::on_back() {
  if (state().win8phone == 1) world().goto_scene(kMainScreen);
}

void Code_Map_Exit::on_create() {
  Map_Button::on_create();
  state().timer = 1;
  world().platform().flush_textures();
}

void Code_Map_Exit::before_click() { save_all(); }
void Code_Map_Exit::act() { world().goto_scene(kMainScreen); }

void Map_Arrow::act() {
  // A value the map never holds is left alone.
  const std::optional<int> now = selected_level(state());
  if (!now) return;
  if (step_ == Step::kDown) {
    state().level = *now == 1 ? kMapLevels : *now - 1;
  } else {
    state().level = *now == kMapLevels ? 1 : *now + 1;
  }
}

std::optional<int> Play_Button::playable() const {
  const std::optional<int> level = selected_level(state());
  if (!level) return std::nullopt;
  if (*level == 1 || state().unlocked(*level) == 1) return level;
  return std::nullopt;
}

void Play_Button::on_step() { opacity = playable() ? kShown : kHidden; }

void Play_Button::before_click() { world().platform().flush_textures(); }

void Play_Button::act() {
  const std::optional<int> level = playable();
  if (!level) return;
  // Set before the level starts, since its countdown reads it when it is created.
  state().timer = with_countdown_ ? 1 : 0;
  world().goto_scene(level_scene(*level));
}

}  // namespace screens
