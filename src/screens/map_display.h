#pragma once

#include <string>

#include "state/game_object.h"

namespace screens {

// The six things the map shows of a level. Each level has one of each; all ten of a kind stand
// where that of level 1 stands, and only the selected level's shows.
class Map_Display : public state::GameObject {
 public:
  Map_Display(state::GameState& state, int level) : GameObject(state), level_(level) {}

  [[nodiscard]] std::string type_name() const override { return name_of(level_); }
  void on_create() override;

 protected:
  [[nodiscard]] int level() const { return level_; }
  [[nodiscard]] bool selected() const;
  // The family's name for the given level, e.g. "Level_3_Stars".
  [[nodiscard]] virtual std::string name_of(int level) const = 0;

 private:
  int level_;
};

// The lock over a level that is not open yet. Level 1 is always open.
class Map_Lock : public Map_Display {
 public:
  using Map_Display::Map_Display;

  void on_create() override;
  void on_step() override;

 protected:
  [[nodiscard]] std::string name_of(int level) const override { return "Map_" + std::to_string(level); }
};

// The level's best rating: frame s for s stars, frame 0 while it has none.
class Level_Stars : public Map_Display {
 public:
  using Map_Display::Map_Display;

  void on_create() override;
  void on_step() override;

 protected:
  [[nodiscard]] std::string name_of(int level) const override { return "Level_" + std::to_string(level) + "_Stars"; }
};

// A small picture of the level.
class Level_Map_Image : public Map_Display {
 public:
  using Map_Display::Map_Display;

  void on_create() override;
  void on_step() override;

 protected:
  [[nodiscard]] std::string name_of(int level) const override { return "Level_Map_Image_" + std::to_string(level); }
};

// What a counter of the map shows.
enum class Tally { kObjects, kAchieve, kScore };

// A number of the level's progress, zero-padded: items found "07/40", achievements "03/10",
// best score "00250".
class Level_Tally : public Map_Display {
 public:
  Level_Tally(state::GameState& state, int level, Tally tally) : Map_Display(state, level), tally_(tally) {}

  void on_draw(engine::Canvas& canvas) override;
  [[nodiscard]] std::string text() const;

 protected:
  [[nodiscard]] std::string name_of(int level) const override;

 private:
  [[nodiscard]] double value() const;
  Tally tally_;
};

// The font of the map's counters.
constexpr const char* kMapFont = "map_panel";

}  // namespace screens
