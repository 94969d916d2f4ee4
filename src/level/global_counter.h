#pragma once

#include <array>
#include <string>

#include "state/game_object.h"
#include "state/levels.h"

namespace level {

// Times of recent finds, in seconds; 0 is an empty place. The controller keeps one of five
// places (`object1` to `object5`) and one of ten (`object10` to `object19`).
template <std::size_t N>
struct FindWindow {
  std::array<double, N> times{};

  [[nodiscard]] bool full() const { return times.back() != 0; }
  [[nodiscard]] double span() const { return times.back() - times.front(); }
  // Takes a find time into the first empty place, if there is one.
  void enter(double seconds) {
    for (double& t : times) {
      if (t == 0) {
        t = seconds;
        return;
      }
    }
  }
  // Drops the oldest find, so the next one enters the last place.
  void shift() {
    for (std::size_t i = 0; i + 1 < N; ++i) times[i] = times[i + 1];
    times.back() = 0;
  }
};

// The level controller, one for each level group (`Global_Counter`, `Global_Counter_II`,
// `Global_Counter_III`): score, press judging, level clock, achievements and star rating.
class Global_Counter : public state::GameObject {
 public:
  Global_Counter(state::GameState& state, state::Group group) : GameObject(state), group_(group) {}
  [[nodiscard]] std::string type_name() const override;
  [[nodiscard]] state::Group group() const { return group_; }

  void on_create() override;
  void on_press_anywhere() override;
  void on_timer(int index) override;
  void on_step() override;
  void on_draw(engine::Canvas& canvas) override;

  // What other objects of the level read and write.
  double GlobalCount = 6;       // finds plus 6
  double animationplaying = 0;  // the input lock: finds and judging only while it is 0
  double gameover = 0;          // 5 once the level has been rated or the time is up
  double localcount = 0;        // finds since the start or the latest hint request
  double newlevel = 0;          // 1 once the next level is open, or at the new-level point
  double stars1 = 0;
  double stars2 = 0;
  double stars3 = 0;
  double stars4 = 0;
  double stars5 = 0;

  // The controller's own bookkeeping, readable for the display and for checks.
  double Old_Score = 0;     // the score as the latest judging left it
  double seconds = 0;       // level clock
  double objectkilled = 6;  // the count the find windows have taken
  double globaltrack = 6;   // the count `localcount` has taken
  FindWindow<5> five_finds;
  FindWindow<10> ten_finds;

  // Finds in this play: `GlobalCount` without its offset.
  [[nodiscard]] int finds() const { return static_cast<int>(GlobalCount) - kNoFinds; }
  static constexpr int kNoFinds = 6;
  static constexpr int kAllFound = kNoFinds + state::kItems;
  // `gameover` once the level has been rated or the time is up.
  static constexpr double kLevelOver = 5;

 private:
  void judge();
  void test_achievements();
  void rate();
  void reach_new_level();
  void take_find_times();
  void award(state::Achievement kind);
  void show_level_clear(int stars);
  void show_new_level();
  [[nodiscard]] bool no_hint_spent() const;

  state::Group group_;
};

}  // namespace level
