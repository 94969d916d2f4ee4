#include "panels/level_end.h"

#include "panels/slide.h"
#include "screens/scene_names.h"

namespace panels {

namespace {

constexpr double kSlideSpeed = 32;
constexpr int kArrive = 0;  // timer: the panel stops in the middle
constexpr int kSlideFrames = 30;
// The star-count picture hangs this far below the panel's position.
constexpr double kRatingDrop = 35;

}  // namespace

void Level_End_Panel::on_create() {
  save_all();
  head_for(*this, kPanelRest, kSlideSpeed);
  state().over = 1;
  if (removes_countdown()) world().destroy_all("objCounterDown");
  timers[kArrive].start(kSlideFrames);
  depth = kPanelDepth;
}

void Level_End_Panel::on_timer(int index) {
  if (index != kArrive) return;
  x = kPanelRest.x;
  y = kPanelRest.y;
  hspeed = 0;
}

void Level_End_Panel::on_press_anywhere() { world().goto_scene(screens::kLevelMapScreen); }

Code_Level_Clear_Stars::Code_Level_Clear_Stars(state::GameState& state, int stars, state::Group group)
    : Level_End_Panel(state), stars_(stars), group_(group) {}

std::string Code_Level_Clear_Stars::type_name() const {
  return "Code_Level_Clear_Stars_" + std::to_string(stars_) + "_" + std::string(state::numeral(group_));
}

void Code_Level_Clear_Stars::on_create() {
  set_sprite("Code_Level_Clear_Stars");
  rating_ = &world().sprite("Clear_Rating_" + std::to_string(stars_));
  Level_End_Panel::on_create();
}

void Code_Level_Clear_Stars::on_draw(engine::Canvas& canvas) {
  draw_self(canvas);
  canvas.sprite({rating_, frame(), {x, y + kRatingDrop}, scale_x, scale_y, rotation, tint, opacity});
}

void Code_Game_Over::on_create() {
  set_sprite("Code_Game_Over");
  Level_End_Panel::on_create();
}

}  // namespace panels
