#pragma once

#include <cmath>

#include "engine/instance.h"

namespace panels {

// Where every level-end panel heads for, and rests if it rests: the middle of the display.
constexpr engine::Point kPanelRest{500, 281};
// The point left of the display at which the level creates its panels.
constexpr engine::Point kPanelStart{-500, 281};

// Sets a constant velocity of `speed` units a frame from where the instance stands toward
// `target`. Nothing stops it at the target.
inline void head_for(engine::Instance& instance, engine::Point target, double speed) {
  const double dx = target.x - instance.x;
  const double dy = target.y - instance.y;
  const double distance = std::hypot(dx, dy);
  if (distance == 0) {
    instance.hspeed = instance.vspeed = 0;
    return;
  }
  instance.hspeed = speed * dx / distance;
  instance.vspeed = speed * dy / distance;
}

// Panels stand over everything in a level.
constexpr int kPanelDepth = -1000;

}  // namespace panels
