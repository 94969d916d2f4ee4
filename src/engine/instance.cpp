#include "engine/instance.h"

#include <cmath>
#include <numbers>

#include "engine/sprite.h"
#include "engine/world.h"

namespace engine {

void Instance::draw_self(Canvas& canvas) const {
  if (sprite == nullptr) return;
  canvas.sprite({sprite, frame(), {x, y}, scale_x, scale_y, rotation, tint, opacity});
}

int Instance::frame() const {
  if (sprite == nullptr || sprite->frames <= 0 || !std::isfinite(frame_index)) return 0;
  // An animation speed such as 0.025 adds up a hair short of each whole frame: that counts as
  // reaching it.
  constexpr double kRounding = 1e-9;
  const auto whole = static_cast<long long>(std::floor(frame_index + kRounding));
  const long long frames = sprite->frames;
  return static_cast<int>(((whole % frames) + frames) % frames);
}

void Instance::set_sprite(const std::string& name) { sprite = &world().sprite(name); }

bool Instance::covers(Point p) const {
  if (sprite == nullptr || scale_x == 0 || scale_y == 0) return false;
  // Rotations turn anticlockwise as seen on the screen, whose y grows downward.
  const double a = rotation * std::numbers::pi / 180;
  const double dx = p.x - x;
  const double dy = p.y - y;
  const double u = dx * std::cos(a) - dy * std::sin(a);
  const double v = dx * std::sin(a) + dy * std::cos(a);
  return sprite->covers(frame(), {u / scale_x, v / scale_y});
}

}  // namespace engine
