#pragma once

#include <string>

#include "state/game_object.h"

namespace level {

// The countdown of a level played against the clock: four minutes, then game over. Without the
// clock it leaves "N/A" in its place and goes.
class objCounterDown : public state::GameObject {
 public:
  using GameObject::GameObject;
  [[nodiscard]] std::string type_name() const override { return "objCounterDown"; }

  void on_create() override;
  void on_timer(int index) override;
  void on_step() override;
  void on_draw(engine::Canvas& canvas) override;

  double hours = 0;
  double minutes = 0;
  double seconds = 0;
  double gameover = 0;  // 1 when the time is up, 5 once game over has been shown

  static constexpr int kTick = 0;    // timer
  static constexpr int kRemove = 1;  // timer, without the clock
  static constexpr int kRemoveDelay = 10;
  static constexpr double kStartMinutes = 4;
};

// "N/A" where the countdown stands, in a level played without it.
class objCounterDrawNA : public state::GameObject {
 public:
  using GameObject::GameObject;
  [[nodiscard]] std::string type_name() const override { return "objCounterDrawNA"; }

  void on_create() override;
  void on_draw(engine::Canvas& canvas) override;
};

}  // namespace level
