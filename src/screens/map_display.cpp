#include "screens/map_display.h"

#include <array>
#include <charconv>
#include <cmath>

#include "screens/map_selection.h"
#include "state/levels.h"

namespace screens {

namespace {

constexpr double kHidden = 0;
constexpr double kShown = 1;

// A value as a whole number in decimal, however large an edited file made it.
std::string whole(double value) {
  // The largest finite double has 309 digits before the point.
  std::array<char, 320> text{};
  const double truncated = std::trunc(value) + 0.0;  // + 0.0 turns -0 into 0
  const auto end = std::to_chars(text.data(), text.data() + text.size(), truncated, std::chars_format::fixed, 0);
  return {text.data(), end.ptr};
}

struct TallyRow {
  const char* family;  // after "Level_<N>"
  int digits;          // zeros are put in front of a value shorter than this
  const char* suffix;
};
constexpr std::array<TallyRow, 3> kTallies = {{
    {"_Objects", 2, "/40"},
    {"_Achieve", 2, "/10"},
    {"_Score", 5, ""},
}};

}  // namespace

void Map_Display::on_create() {
  if (level_ == 1) return;
  if (const engine::Instance* first = world().first(name_of(1))) {
    x = first->x;
    y = first->y;
  }
}

bool Map_Display::selected() const { return is_selected(state(), level_); }

void Map_Lock::on_create() {
  set_sprite("Map_Lock");
  opacity = kHidden;
  Map_Display::on_create();
}

void Map_Lock::on_step() {
  // Level 1 is always open and has no unlock flag.
  const bool locked = level() != 1 && state().unlocked(level()) == 0;
  opacity = selected() && locked ? kShown : kHidden;
}

void Level_Stars::on_create() {
  set_sprite("Level_Stars");
  opacity = kHidden;
  Map_Display::on_create();
  image_speed = 0;
}

void Level_Stars::on_step() {
  opacity = selected() ? kShown : kHidden;
  // The best rating wins; one that is only partly recorded changes nothing.
  for (int stars = state::kStars; stars >= 1; --stars) {
    if (state().star(level(), stars) == 1) {
      frame_index = stars;
      return;
    }
  }
}

void Level_Map_Image::on_create() {
  // A level whose picture is not drawn yet has no preview; the map shows the rest of it.
  const std::string picture = "Level_Map_Image_" + std::to_string(level());
  if (world().assets().has_sprite(picture)) set_sprite(picture);
  opacity = kHidden;
  Map_Display::on_create();
}

void Level_Map_Image::on_step() { opacity = selected() ? kShown : kHidden; }

std::string Level_Tally::name_of(int level) const {
  return "Level_" + std::to_string(level) + kTallies[static_cast<std::size_t>(tally_)].family;
}

double Level_Tally::value() const {
  const state::Level at = state::Level::of_number(level());
  switch (tally_) {
    case Tally::kObjects:
      return state().found(level());
    case Tally::kAchieve:
      return state().achievement_count(at);
    case Tally::kScore:
      return state().best_score(at);
  }
  return 0;
}

std::string Level_Tally::text() const {
  const TallyRow& row = kTallies[static_cast<std::size_t>(tally_)];
  const double v = value();
  // One zero for each power of ten the value stays below: 9 gives "0", 10 none (two digits).
  // The zeros go by the value as it is, before its fraction is dropped.
  std::string zeros;
  double bound = 9;
  for (int d = 1; d < row.digits; ++d, bound = bound * 10 + 9) {
    if (v <= bound) zeros += '0';
  }
  return zeros + whole(v) + row.suffix;
}

void Level_Tally::on_draw(engine::Canvas& canvas) {
  canvas.set_font(kMapFont);
  canvas.set_colour(engine::kBlack);
  canvas.set_align(engine::Align::kStart, engine::Align::kStart);
  if (selected()) canvas.draw_text({x, y}, text());
}

}  // namespace screens
