#pragma once

#include <array>
#include <cstdint>
#include <deque>

#include "engine/geometry.h"

namespace engine {

constexpr int kFingerCount = 2;

// What the platform reports of a finger, on the 1000 x 600 display that shows the view. A move
// of a finger that is up changes where it rests and presses nothing.
struct TouchEvent {
  enum class Kind { kDown, kMove, kUp };
  Kind kind = Kind::kDown;
  int finger = 0;
  Point display;
};

// A finger as one frame sees it.
struct Finger {
  bool down = false;      // held in this frame
  bool pressed = false;   // went down in this frame
  bool released = false;  // came up in this frame
  Point display;          // on the 1000 x 600 display
  Point scene;            // through the view of this frame
};

// Latches the platform's touch events until frames consume them. Each frame takes, for each
// finger, the events up to and including its next press, so a press is seen by the very next
// frame at the place where it went down, and two presses between frames go to two frames.
class Input {
 public:
  void push(const TouchEvent& event);
  void push_back_key() { back_pending_ = true; }

  // Called once at the start of each frame.
  void begin_frame();
  // Moves the fingers' scene positions through the view of the frame.
  void map_to_scene(const Rect& view);

  [[nodiscard]] const Finger& finger(int i) const { return fingers_[static_cast<std::size_t>(i)]; }
  [[nodiscard]] const Finger& pointer() const { return fingers_[0]; }
  [[nodiscard]] bool back_pressed() const { return back_; }
  // Drops whatever is latched, when a scene ends in the middle of a press.
  void forget_press();

 private:
  std::deque<TouchEvent> queue_;
  std::array<Finger, kFingerCount> fingers_{};
  bool back_pending_ = false;
  bool back_ = false;
};

}  // namespace engine
