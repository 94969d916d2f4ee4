#include "engine/sprite.h"

#include <cmath>

namespace engine {

bool Sprite::covers(int frame, Point local) const {
  const double u = local.x + origin_x;
  const double v = local.y + origin_y;
  if (!(u >= 0 && v >= 0 && u < width && v < height)) return false;
  if (masks.empty()) return true;
  const Mask& mask = masks[static_cast<std::size_t>(frame) % masks.size()];
  // A mask may be finer or coarser than a unit; scale into it.
  const double mx = u * mask.width() / width;
  const double my = v * mask.height() / height;
  return mask.at(static_cast<int>(std::floor(mx)), static_cast<int>(std::floor(my)));
}

}  // namespace engine
