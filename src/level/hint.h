#pragma once

#include <string>

#include "state/game_object.h"
#include "state/levels.h"

namespace level {

// The hint button (`Code_Hint<G>`): each press asks for a hint and costs nothing by itself; a
// label picked while the prompt is armed spends one.
class Code_Hint : public state::GameObject {
 public:
  Code_Hint(state::GameState& state, state::Group group) : GameObject(state), group_(group) {}
  [[nodiscard]] std::string type_name() const override { return "Code_Hint" + std::string(state::suffix(group_)); }
  [[nodiscard]] state::Group group() const { return group_; }

  void on_create() override;
  void on_enter() override { frame_index = kOver; }
  void on_leave() override { frame_index = kAtRest; }
  void on_release() override { frame_index = kAtRest; }
  void on_press() override;

  static constexpr double kHintsAtStart = 100;
  double HintCounter = kHintsAtStart;  // hints left; nothing bounds it

 private:
  static constexpr int kAtRest = 0;
  static constexpr int kPressed = 1;
  static constexpr int kOver = 2;
  state::Group group_;
};

// One of the three lamps beside the hint button (`Code_Hint_1<G>` to `Code_Hint_3<G>`); lamp n
// goes dark once n - 1 or fewer hints are left.
class Code_Hint_Lamp : public state::GameObject {
 public:
  Code_Hint_Lamp(state::GameState& state, state::Group group, int lamp)
      : GameObject(state), group_(group), lamp_(lamp) {}
  [[nodiscard]] std::string type_name() const override;
  [[nodiscard]] state::Group group() const { return group_; }

  void on_create() override;
  void on_step() override;

 private:
  static constexpr int kLit = 0;
  static constexpr int kDark = 1;
  state::Group group_;
  int lamp_;  // 1 to 3
};

// The pick prompt (`Code_Pick_Object<G>`), armed by the hint button. While armed it blinks and
// the next label pressed spends a hint on its item.
class Code_Pick_Object : public state::GameObject {
 public:
  Code_Pick_Object(state::GameState& state, state::Group group) : GameObject(state), group_(group) {}
  [[nodiscard]] std::string type_name() const override {
    return "Code_Pick_Object" + std::string(state::suffix(group_));
  }
  [[nodiscard]] state::Group group() const { return group_; }

  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;

  double HintClick = 0;    // a hint was asked for and the prompt has not taken it up yet
  double hintnotused = 0;  // the pick is armed

  static constexpr int kDim = 0;     // timer: the blink's dim phase starts
  static constexpr int kBright = 1;  // timer: the bright phase starts
  static constexpr int kFirstBlinkDelay = 25;
  static constexpr int kDimFrames = 14;
  static constexpr int kBrightFrames = 15;
  static constexpr double kDimOpacity = 0.1;
  static constexpr double kBrightOpacity = 0.9;

 private:
  void blink(double opacity, int next_timer, int frames);
  state::Group group_;
};

}  // namespace level
