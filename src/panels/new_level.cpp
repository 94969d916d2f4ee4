#include "panels/new_level.h"

#include "panels/slide.h"

namespace panels {

namespace {

constexpr double kCrossingSpeed = 25;

}  // namespace

std::string Code_New_Level::type_name() const { return "Code_New_Level_" + std::string(state::numeral(group_)); }

void Code_New_Level::on_create() {
  set_sprite("Code_New_Level");
  depth = kPanelDepth;
  save_all();
  head_for(*this, kPanelRest, kCrossingSpeed);
}

void Code_New_Level::on_press_anywhere() { world().destroy(*this); }

}  // namespace panels
