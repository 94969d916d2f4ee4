#pragma once

namespace engine {

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  bool operator==(const Rect&) const = default;
  [[nodiscard]] bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

// Colours are one number with red in the lowest byte: red + 256 * green + 65536 * blue.
using Colour = unsigned;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;
constexpr Colour kRed = 0x0000FF;

constexpr Colour rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8U) | (b << 16U); }

// The display every scene is laid out for.
constexpr double kDisplayWidth = 1000;
constexpr double kDisplayHeight = 600;

}  // namespace engine
