#pragma once

#include <string>

#include "state/game_object.h"
#include "state/levels.h"

namespace level {

// The in-level exit button (`Code_Exit`, and `Code_Exit_III` in the last group): saves the
// progress and, once its click has been heard, leads back to the level map.
class Code_Exit : public state::GameObject {
 public:
  Code_Exit(state::GameState& state, state::Group group) : GameObject(state), group_(group) {}
  [[nodiscard]] std::string type_name() const override;

  void on_create() override;
  void on_enter() override { frame_index = kOver; }
  void on_leave() override { frame_index = kAtRest; }
  void on_press() override;
  void on_timer(int index) override;

  static constexpr int kLeave = 0;  // timer
  static constexpr int kWaitForClick = 30;
  static constexpr int kSilentWait = 25;

 private:
  static constexpr int kAtRest = 0;
  static constexpr int kPressed = 1;
  static constexpr int kOver = 2;
  state::Group group_;
};

// The in-level sound switch (`Code_Sound`, and `Code_Sound_III` in the last group). Its click
// plays on every press, also the one that turns the sound off.
class Code_Sound : public state::GameObject {
 public:
  Code_Sound(state::GameState& state, state::Group group) : GameObject(state), group_(group) {}
  [[nodiscard]] std::string type_name() const override;

  void on_create() override;
  void on_enter() override { frame_index = kOver; }
  void on_leave() override { show_setting(); }
  void on_press() override;
  void on_back() override;

 private:
  void show_setting() { frame_index = sound_on() ? kSoundOn : kSoundOff; }
  static constexpr int kSoundOn = 0;
  static constexpr int kSoundOff = 1;
  static constexpr int kOver = 2;
  state::Group group_;
};

}  // namespace level
