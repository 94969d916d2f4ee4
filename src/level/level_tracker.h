#pragma once

#include <array>
#include <string>

#include "level/pinch_zoom.h"
#include "state/game_object.h"
#include "state/levels.h"

namespace level {

class Global_Counter;

// The level tracker (`Level_<k>_Tracker<G>`): the random order of the 40 items, the progress
// copied into the game state, and the pinch zoom.
class Level_Tracker : public state::GameObject {
 public:
  Level_Tracker(state::GameState& state, state::Level at) : GameObject(state), at_(at) {}
  [[nodiscard]] std::string type_name() const override;
  [[nodiscard]] state::Level level() const { return at_; }

  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;
  void on_scene_end() override;

  // The item order `random_number_1` to `random_number_40` (index 0 unused) and the current draw.
  std::array<double, state::kItems + 1> random_numbers{};
  double random_number = 0;

  // The draw that the find-list takes after the find that brought the count to `global_count`:
  // draws 6 to 40 for finds 1 to 35, draw 5 for the 36th and, for the count at the start of the
  // level, the draw the first four slots leave. Later finds list nothing; 0 then.
  [[nodiscard]] double draw_after(double global_count) const;
  // The last find that lists an item in its place; each later one leaves its place empty.
  static constexpr int kLastListedFind = 36;

  PinchZoom zoom;

  static constexpr int kZoomGuard = 0;  // timers that end a pinch's guard
  static constexpr int kLockGuard = 1;
  static constexpr int kGuardFrames = 15;

 private:
  [[nodiscard]] Global_Counter* controller() const;
  [[nodiscard]] bool has_next_level() const { return at_.number() < state::kPlayableLevels; }
  void pinch(Global_Counter& controller);
  // Copies the play's stars; returns the highest star count now held, 0 for none.
  int copy_stars(const Global_Counter& controller);

  state::Level at_;
  int stars_saved_ = 0;  // the highest star result that the tracker has already saved
};

}  // namespace level
