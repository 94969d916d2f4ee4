#include "engine/sdl/input_translator.h"

#include <cmath>

namespace engine::sdl {

namespace {

// The wheel pinch and the pan hold two fingers this far either side of the cursor.
constexpr double kGestureHalfSpread = 60;
// One notch of the wheel spreads the fingers by this factor.
constexpr double kNotchSpread = 1.25;
// A pinch goes on behind at most this many notches; more are dropped.
constexpr std::size_t kStepsOfAPinch = 5;
constexpr std::size_t kMostStepsWaiting = kStepsOfAPinch * 5;

using Kind = TouchEvent::Kind;

}  // namespace

void InputTranslator::set_layout(const Layout& layout, double pixels_wide, double pixels_high,
                                 double pixels_per_point) {
  layout_ = layout;
  pixels_wide_ = pixels_wide;
  pixels_high_ = pixels_high;
  pixels_per_point_ = pixels_per_point > 0 ? pixels_per_point : 1;
}

std::optional<Point> InputTranslator::to_display(double pixel_x, double pixel_y) const {
  const Rect& s = layout_.scene;
  if (!(s.w > 0 && s.h > 0)) return std::nullopt;
  return Point{(pixel_x - s.x) * kDisplayWidth / s.w, (pixel_y - s.y) * kDisplayHeight / s.h};
}

bool InputTranslator::in_scene(Point d) const {
  return d.x >= 0 && d.y >= 0 && d.x < kDisplayWidth && d.y < kDisplayHeight;
}

bool InputTranslator::anything_down() const { return mouse_down_ || fingers_[0] || fingers_[1]; }

void InputTranslator::push(const TouchEvent& event) {
  input_.push(event);
  if (event.kind == Kind::kUp && event.finger == 0) released_since_frame_ = true;
}

void InputTranslator::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // Touches that SDL makes from the mouse would be seen a second time, as another finger.
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) finger_event(event.tfinger);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID) mouse_button(event.button);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) mouse_motion(event.motion);
      break;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which != SDL_TOUCH_MOUSEID) wheel(event.wheel);
      break;
    case SDL_KEYDOWN:
      if (event.key.repeat == 0 && (event.key.keysym.sym == SDLK_AC_BACK || event.key.keysym.sym == SDLK_ESCAPE)) {
        input_.push_back_key();
      }
      break;
    default:
      break;
  }
}

void InputTranslator::finger_event(const SDL_TouchFingerEvent& e) {
  // SDL gives a finger's place as shares of the window.
  const auto at = to_display(e.x * pixels_wide_, e.y * pixels_high_);
  if (!at) return;
  int slot = -1;
  for (int i = 0; i < kFingerCount; ++i) {
    if (fingers_[static_cast<std::size_t>(i)] == e.fingerId) slot = i;
  }
  if (e.type == SDL_FINGERDOWN) {
    if (slot >= 0 || !in_scene(*at)) return;
    // The mouse holds touch point 0 while its button is down, a gesture touch point 1.
    if (!fingers_[0] && !mouse_down_) {
      slot = 0;
    } else if (!fingers_[1] && !gesture_running()) {
      slot = 1;
    } else {
      return;  // a third finger
    }
    fingers_[static_cast<std::size_t>(slot)] = e.fingerId;
    push({Kind::kDown, slot, *at});
    return;
  }
  if (slot < 0) return;
  if (e.type == SDL_FINGERMOTION) {
    push({Kind::kMove, slot, *at});
  } else {
    fingers_[static_cast<std::size_t>(slot)].reset();
    push({Kind::kUp, slot, *at});
  }
}

void InputTranslator::mouse_button(const SDL_MouseButtonEvent& e) {
  const auto at = to_display(e.x * pixels_per_point_, e.y * pixels_per_point_);
  if (!at) return;
  const bool down = e.type == SDL_MOUSEBUTTONDOWN;
  if (e.button == SDL_BUTTON_LEFT) {
    if (down && !mouse_down_ && !fingers_[0] && !gesture_running() && in_scene(*at)) {
      mouse_down_ = true;
      push({Kind::kDown, 0, *at});
    } else if (!down && mouse_down_) {
      mouse_down_ = false;
      push({Kind::kUp, 0, *at});
    }
  } else if (e.button == SDL_BUTTON_RIGHT) {
    // The pan puts touch point 0 somewhere else; not in the frame that sees it come up.
    if (down && !anything_down() && !gesture_running() && !released_since_frame_ && in_scene(*at)) {
      panning_ = true;
      push({Kind::kMove, 0, {at->x - kGestureHalfSpread, at->y}});
      push({Kind::kDown, 1, {at->x + kGestureHalfSpread, at->y}});
    } else if (!down && panning_) {
      panning_ = false;
      push({Kind::kUp, 1, {at->x + kGestureHalfSpread, at->y}});
    }
  }
}

void InputTranslator::mouse_motion(const SDL_MouseMotionEvent& e) {
  const auto at = to_display(e.x * pixels_per_point_, e.y * pixels_per_point_);
  if (!at) return;
  if (mouse_down_) push({Kind::kMove, 0, *at});
  if (panning_) {
    push({Kind::kMove, 0, {at->x - kGestureHalfSpread, at->y}});
    push({Kind::kMove, 1, {at->x + kGestureHalfSpread, at->y}});
  }
}

void InputTranslator::wheel(const SDL_MouseWheelEvent& e) {
  const auto at = to_display(e.mouseX * pixels_per_point_, e.mouseY * pixels_per_point_);
  double notches = e.preciseY;
  if (e.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
  if (!at || !in_scene(*at) || notches == 0 || anything_down() || panning_) return;
  if (pinch_.size() >= kMostStepsWaiting) return;
  // Up spreads the fingers, which zooms in; down brings them together.
  const double spread = notches > 0 ? kNotchSpread : 1 / kNotchSpread;
  auto pair = [&](Kind second, double half) {
    return Step{TouchEvent{Kind::kMove, 0, {at->x - half, at->y}}, TouchEvent{second, 1, {at->x + half, at->y}}};
  };
  pinch_.push_back(pair(Kind::kDown, kGestureHalfSpread));
  pinch_.push_back(pair(Kind::kMove, kGestureHalfSpread * std::sqrt(spread)));
  pinch_.push_back(pair(Kind::kMove, kGestureHalfSpread * spread));
  // Held one frame more: the level drags the view back under the fingers a frame after it
  // scales it, so the pinch stays centred on the cursor.
  pinch_.push_back(pair(Kind::kMove, kGestureHalfSpread * spread));
  pinch_.push_back(Step{std::nullopt, TouchEvent{Kind::kUp, 1, {at->x + kGestureHalfSpread * spread, at->y}}});
}

void InputTranslator::before_frame() {
  // A pinch waits while the frame to come would see touch point 0 come up where it was.
  if (!pinch_.empty() && !released_since_frame_ && !anything_down()) {
    const Step step = pinch_.front();
    pinch_.pop_front();
    if (step.first) push(*step.first);
    if (step.second) push(*step.second);
  }
  released_since_frame_ = false;
}

}  // namespace engine::sdl
