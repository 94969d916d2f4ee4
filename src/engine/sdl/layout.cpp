/*
 * Scales by the tighter side and halves the leftover: 1920 x 1080 with the strip gives scale
 * 1.728, a scene 1728 x 1036.8 at left 96, and a strip 43.2 high beneath it.
 */
#include "engine/sdl/layout.h"

#include <algorithm>

namespace engine::sdl {

Layout fit(double pixels_wide, double pixels_high, bool with_strip) {
  const double box_high = kDisplayHeight + (with_strip ? kStripHeight : 0);
  const double scale = std::max(0.0, std::min(pixels_wide / kDisplayWidth, pixels_high / box_high));
  const double left = (pixels_wide - kDisplayWidth * scale) / 2;
  const double top = (pixels_high - box_high * scale) / 2;
  Layout layout;
  layout.scene = {left, top, kDisplayWidth * scale, kDisplayHeight * scale};
  if (with_strip) layout.strip = {left, top + kDisplayHeight * scale, kDisplayWidth * scale, kStripHeight * scale};
  return layout;
}

}  // namespace engine::sdl
