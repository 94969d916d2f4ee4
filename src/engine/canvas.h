#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Sprite;

enum class Align { kStart, kCentre, kEnd };

struct SpriteDraw {
  const Sprite* sprite = nullptr;
  int frame = 0;
  Point at;
  double scale_x = 1;
  double scale_y = 1;
  double rotation = 0;  // degrees, anticlockwise as on screen with y down
  Colour tint = kWhite;
  double opacity = 1;

  bool operator==(const SpriteDraw&) const = default;
};

struct TextDraw {
  std::string text;
  std::string font;
  Colour colour = kBlack;
  Point at;
  Align halign = Align::kStart;
  Align valign = Align::kStart;
  double opacity = 1;

  bool operator==(const TextDraw&) const = default;
};

struct RectDraw {
  Rect rect;
  Colour colour = kBlack;
  double opacity = 1;

  bool operator==(const RectDraw&) const = default;
};

// A background picture drawn at its own size (or its declared density), top-left at `at`.
struct ImageDraw {
  std::string file;
  Point at;

  bool operator==(const ImageDraw&) const = default;
};

using DrawCommand = std::variant<SpriteDraw, TextDraw, RectDraw, ImageDraw>;

// What the draw handlers of one frame asked for, in scene coordinates, in the order drawn.
class Canvas {
 public:
  void sprite(const SpriteDraw& draw) { commands_.emplace_back(draw); }
  void text(const TextDraw& draw) { commands_.emplace_back(draw); }
  void rect(const RectDraw& draw) { commands_.emplace_back(draw); }
  void image(const ImageDraw& draw) { commands_.emplace_back(draw); }

  // The text settings that draw_text uses, as a draw handler leaves them for the next one.
  void set_font(std::string font) { font_ = std::move(font); }
  void set_colour(Colour colour) { colour_ = colour; }
  void set_align(Align h, Align v) {
    halign_ = h;
    valign_ = v;
  }
  void draw_text(Point at, std::string text, double opacity = 1) {
    commands_.emplace_back(TextDraw{std::move(text), font_, colour_, at, halign_, valign_, opacity});
  }

  [[nodiscard]] const std::vector<DrawCommand>& commands() const { return commands_; }
  void clear() { commands_.clear(); }

 private:
  std::vector<DrawCommand> commands_;
  std::string font_ = "label";
  Colour colour_ = kBlack;
  Align halign_ = Align::kStart;
  Align valign_ = Align::kStart;
};

}  // namespace engine
