#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// Which scene units of a frame count for the point test, one bit a unit.
class Mask {
 public:
  Mask() = default;
  Mask(int width, int height, std::vector<std::uint8_t> bits)
      : width_(width), height_(height), bits_(std::move(bits)) {}
  [[nodiscard]] bool empty() const { return bits_.empty(); }
  [[nodiscard]] bool at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ && bits_[static_cast<std::size_t>(y) * width_ + x] != 0;
  }
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bits_;
};

// A picture of one or more frames. Sizes are in scene units; the origin is the point of the
// picture that stands at the instance's position. Without a mask, the whole box is pressable.
struct Sprite {
  std::string name;
  int frames = 1;
  double width = 0;
  double height = 0;
  double origin_x = 0;
  double origin_y = 0;
  std::vector<Mask> masks;  // one for each frame, or none

  // Whether a point given relative to the origin, in unscaled units, lies on frame `frame`.
  [[nodiscard]] bool covers(int frame, Point local) const;
};

}  // namespace engine
