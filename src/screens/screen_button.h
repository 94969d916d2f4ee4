#pragma once

#include <string>
#include <utility>

#include "state/game_object.h"

namespace screens {

// A button of the title or the level map: its picture is named like its type and changes only
// as the pointer moves over it and presses it, lit while the pointer is over it and at rest
// (frame 0) once it has left.
class Screen_Button : public state::GameObject {
 public:
  Screen_Button(state::GameState& state, std::string type, double lit_frame)
      : GameObject(state), type_(std::move(type)), lit_frame_(lit_frame) {}

  [[nodiscard]] std::string type_name() const override { return type_; }
  void on_create() override {
    set_sprite(type_);
    image_speed = 0;
  }
  void on_enter() override { frame_index = lit_frame_; }
  void on_leave() override { frame_index = kAtRest; }

 protected:
  static constexpr double kAtRest = 0;

 private:
  std::string type_;
  double lit_frame_;
};

}  // namespace screens
