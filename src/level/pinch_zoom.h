#pragma once

#include "engine/geometry.h"
#include "engine/input.h"

namespace level {

// Two fingers scale the level's view between its starting size and half of it, and drag the
// picture with their midpoint. The view stays inside the scene.
class PinchZoom {
 public:
  static constexpr double kMinScale = 0.5;
  static constexpr double kMaxScale = 1;

  // Takes the view as the level starts.
  void reset(const engine::Rect& view);
  // One frame of the fingers. Returns true in the frame in which a pinch starts.
  bool follow(const engine::Finger& first, const engine::Finger& second, engine::Rect& view, engine::Rect scene);

  // The zoom state, readable for checks.
  double initial_x = 0;  // the fingers' midpoint as the pinch started, in scene units
  double initial_y = 0;
  double initial_w = 0;  // the view's size as the level started
  double initial_h = 0;
  double initial_zoom = 0;  // the fingers' spread on the display as the pinch started, times the scale
  double view_scale = 1;

 private:
  void take_start(const engine::Finger& first, const engine::Finger& second);
  bool pinching_ = false;  // both fingers were down in the frame before
  // The second finger came down while the first was up: a pinch made by a mouse wheel or a
  // mouse drag, whose first finger only hovers. It follows for as long as the second is down.
  bool hovering_first_ = false;
};

}  // namespace level
