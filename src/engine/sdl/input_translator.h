#pragma once

#include <SDL.h>

#include <array>
#include <deque>
#include <optional>

#include "engine/input.h"
#include "engine/sdl/layout.h"

namespace engine::sdl {

// Turns SDL's input events into the game's two touch points and the back key, on the
// 1000 x 600 display that shows the scene.
//
// Real fingers take touch points 0 and 1 in the order they go down; a third is ignored. The
// mouse is touch point 0, and mouse events that SDL makes from touches, or touches that it makes
// from the mouse, are ignored, so nothing is seen twice. A press that lands outside the scene (in the margins or on the
// banner strip) is no press. Where there is no touch screen, the wheel gives a short pinch about the cursor and a
// right-button drag a two-finger pan, both made of finger 1 moves so that they press nothing.
class InputTranslator {
 public:
  explicit InputTranslator(Input& input) : input_(input) {}

  // Where the scene lies in the window's pixels, and the window's size in pixels. SDL gives
  // mouse positions in window points; the factor turns them into pixels on a dense display.
  void set_layout(const Layout& layout, double pixels_wide, double pixels_high, double pixels_per_point);

  void handle(const SDL_Event& event);
  // Called before each frame: a wheel pinch moves its fingers one step a frame.
  void before_frame();

 private:
  // What the two gesture fingers do in one frame.
  struct Step {
    std::optional<TouchEvent> first;
    std::optional<TouchEvent> second;
  };

  [[nodiscard]] std::optional<Point> to_display(double pixel_x, double pixel_y) const;
  [[nodiscard]] bool in_scene(Point display) const;
  void finger_event(const SDL_TouchFingerEvent& e);
  void mouse_button(const SDL_MouseButtonEvent& e);
  void mouse_motion(const SDL_MouseMotionEvent& e);
  void wheel(const SDL_MouseWheelEvent& e);
  [[nodiscard]] bool gesture_running() const { return panning_ || !pinch_.empty(); }
  [[nodiscard]] bool anything_down() const;
  void push(const TouchEvent& event);

  Input& input_;
  Layout layout_;
  double pixels_wide_ = 0;
  double pixels_high_ = 0;
  double pixels_per_point_ = 1;
  std::array<std::optional<SDL_FingerID>, kFingerCount> fingers_{};  // the real finger of each point
  bool mouse_down_ = false;
  bool panning_ = false;
  std::deque<Step> pinch_;             // the wheel pinch's steps still to come, one a frame
  bool released_since_frame_ = false;  // touch point 0 came up since the last frame
};

}  // namespace engine::sdl
