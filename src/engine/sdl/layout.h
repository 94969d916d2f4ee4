#pragma once

#include "engine/geometry.h"

namespace engine::sdl {

// The height of the house banner strip below the scene, in scene units: scene and strip
// together are 1000 x 625, a 16:10 box.
constexpr double kStripHeight = 25;

// Where the scene and the strip lie in the output, in pixels: the box as large as fits,
// centred, never stretched. Without the strip the scene alone is fitted.
struct Layout {
  Rect scene;
  Rect strip;  // empty without the strip
};
[[nodiscard]] Layout fit(double pixels_wide, double pixels_high, bool with_strip);

}  // namespace engine::sdl
