#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/canvas.h"
#include "engine/geometry.h"
#include "engine/timers.h"

namespace engine {

struct AdEvent;
struct Sprite;
class World;

// One instance of an object type. The object type is the class together with the values it was
// made with: a family of types is one class that composes its full name.
class Instance {
 public:
  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  Instance(Instance&&) = delete;
  Instance& operator=(Instance&&) = delete;
  virtual ~Instance() = default;

  [[nodiscard]] virtual std::string type_name() const = 0;
  // A subtype answers true for its parent type's name as well.
  [[nodiscard]] virtual bool is_a(std::string_view type) const { return type == type_name(); }

  // Handlers. Input handlers of one instance run as enter, press, release, leave.
  virtual void on_create() {}
  virtual void on_destroy() {}
  virtual void on_timer(int /*index*/) {}
  virtual void on_step() {}
  virtual void on_draw(Canvas& canvas) { draw_self(canvas); }
  virtual void on_enter() {}
  virtual void on_press() {}           // the pointer went down on this instance
  virtual void on_press_anywhere() {}  // the pointer went down anywhere on the display
  virtual void on_hold_anywhere() {}   // the pointer is down in this frame
  virtual void on_release() {}         // the pointer came up on this instance
  virtual void on_leave() {}
  virtual void on_back() {}
  virtual void on_scene_end() {}
  virtual void on_animation_end() {}
  virtual void on_ad_event(const AdEvent& /*event*/) {}

  // Draws the sprite at the frame index with the instance's own drawing state.
  void draw_self(Canvas& canvas) const;
  // Whether the point lies on the collision shape of the current frame, as scaled and turned.
  [[nodiscard]] bool covers(Point p) const;

  [[nodiscard]] World& world() const { return *world_; }
  [[nodiscard]] bool alive() const { return alive_; }
  [[nodiscard]] std::uint64_t id() const { return id_; }
  [[nodiscard]] int frame() const;  // the frame index as a whole number
  void set_sprite(const std::string& name);

  // Drawing and motion state.
  double x = 0;
  double y = 0;
  double xstart = 0;
  double ystart = 0;
  double hspeed = 0;  // units per frame
  double vspeed = 0;
  double frame_index = 0;
  double image_speed = 0;  // frames per game frame
  double opacity = 1;
  Colour tint = kWhite;
  double scale_x = 1;
  double scale_y = 1;
  double rotation = 0;  // degrees
  int depth = 0;        // greater depths are drawn first, behind the others
  bool visible = true;
  bool persistent = false;  // outlives scene changes
  const Sprite* sprite = nullptr;
  Timers timers{};

 private:
  friend class World;
  World* world_ = nullptr;
  std::uint64_t id_ = 0;
  bool alive_ = true;
  bool hovered_ = false;
};

}  // namespace engine
