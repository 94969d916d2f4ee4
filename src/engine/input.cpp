#include "engine/input.h"

namespace engine {

void Input::push(const TouchEvent& event) {
  if (event.finger < 0 || event.finger >= kFingerCount) return;
  queue_.push_back(event);
}

void Input::begin_frame() {
  for (Finger& f : fingers_) {
    f.pressed = false;
    f.released = false;
  }
  std::array<bool, kFingerCount> took_press{};
  std::deque<TouchEvent> later;
  while (!queue_.empty()) {
    const TouchEvent e = queue_.front();
    queue_.pop_front();
    const auto i = static_cast<std::size_t>(e.finger);
    Finger& f = fingers_[i];
    // Once a finger has gone down in this frame, the rest of its events wait for the next.
    if (took_press[i]) {
      later.push_back(e);
      continue;
    }
    switch (e.kind) {
      case TouchEvent::Kind::kDown:
        f.down = true;
        f.pressed = true;
        f.display = e.display;
        took_press[i] = true;
        break;
      case TouchEvent::Kind::kMove:
        // A finger that is up can move too: a mouse pointer hovers. It presses nothing.
        f.display = e.display;
        break;
      case TouchEvent::Kind::kUp:
        if (f.down) {
          f.down = false;
          f.released = true;
        }
        break;
    }
  }
  queue_ = std::move(later);
  back_ = back_pending_;
  back_pending_ = false;
}

void Input::map_to_scene(const Rect& view) {
  for (Finger& f : fingers_) {
    f.scene = {view.x + f.display.x * view.w / kDisplayWidth, view.y + f.display.y * view.h / kDisplayHeight};
  }
}

void Input::forget_press() {
  for (Finger& f : fingers_) f.pressed = false;
}

}  // namespace engine
