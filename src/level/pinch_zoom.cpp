#include "level/pinch_zoom.h"

#include <algorithm>
#include <cmath>

namespace level {

namespace {

double spread(const engine::Finger& a, const engine::Finger& b) {
  return std::hypot(a.display.x - b.display.x, a.display.y - b.display.y);
}

engine::Point midpoint(const engine::Finger& a, const engine::Finger& b) {
  return {(a.scene.x + b.scene.x) / 2, (a.scene.y + b.scene.y) / 2};
}

}  // namespace

void PinchZoom::reset(const engine::Rect& view) {
  initial_w = view.w;
  initial_h = view.h;
  view_scale = 1;
  initial_x = initial_y = initial_zoom = 0;
  pinching_ = false;
}

void PinchZoom::take_start(const engine::Finger& first, const engine::Finger& second) {
  const engine::Point mid = midpoint(first, second);
  initial_x = mid.x;
  initial_y = mid.y;
  initial_zoom = spread(first, second) * view_scale;
}

bool PinchZoom::follow(const engine::Finger& first, const engine::Finger& second, engine::Rect& view,
                       engine::Rect scene) {
  const bool started = second.pressed;
  if (started) hovering_first_ = !first.down;
  if (first.down || !second.down) hovering_first_ = false;
  const bool both_down = (first.down || hovering_first_) && second.down;
  // A pinch measures from where the two fingers were when they came together, also when one of
  // them was lifted and put down again, so the view never jumps to a stale finger.
  if (started || (both_down && (!pinching_ || first.pressed))) take_start(first, second);
  pinching_ = both_down;
  if (!both_down) return started;

  const double now = spread(first, second);
  if (initial_zoom <= 0 && now > 0) initial_zoom = now * view_scale;  // began with both on one spot
  if (now > 0 && initial_zoom > 0) view_scale = std::clamp(initial_zoom / now, kMinScale, kMaxScale);
  view.w = initial_w * view_scale;
  view.h = initial_h * view_scale;

  const engine::Point mid = midpoint(first, second);
  view.x += initial_x - mid.x;
  view.y += initial_y - mid.y;

  if (view.x < scene.x) view.x = scene.x;
  if (view.x + view.w > scene.x + scene.w) view.x = scene.x + scene.w - view.w;
  if (view.y < scene.y) view.y = scene.y;
  if (view.y + view.h > scene.y + scene.h) view.y = scene.y + scene.h - view.h;
  return started;
}

}  // namespace level
