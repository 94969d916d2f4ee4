#include "screens/background.h"

#include <array>

#include "engine/world.h"

namespace screens {

namespace {

// Behind everything else in its scene.
constexpr int kBackgroundDepth = 1000000;

struct Row {
  const char* type;
  const char* file;
};
// The three screens, in the order of Backdrop.
constexpr std::array<Row, 3> kScreens = {{
    {"MainScreen_BG", "Main_Screen_BG.jpg"},
    {"HelpScreen_BG", "Help_Screen_BG.jpg"},
    {"LevelMap_BG", "Level_Map_BG.jpg"},
}};

}  // namespace

std::string Background::type_name() const {
  if (screen_ == Backdrop::kLevel) return "Level_" + std::to_string(level_) + "_BG";
  return kScreens[static_cast<std::size_t>(screen_)].type;
}

std::string Background::file() const {
  if (screen_ == Backdrop::kLevel) return "Level_" + std::to_string(level_) + "_BG.jpg";
  return kScreens[static_cast<std::size_t>(screen_)].file;
}

void Background::on_create() {
  x = 0;
  y = 0;
  depth = kBackgroundDepth;
  if (world().platform().file_exists(file())) bg_ = file();
}

void Background::on_draw(engine::Canvas& canvas) {
  // A file taken away while the scene runs is not drawn from then on.
  if (bg_ && world().platform().file_exists(*bg_)) canvas.image({*bg_, {x, y}});
}

void Background::on_scene_end() { bg_.reset(); }

}  // namespace screens
