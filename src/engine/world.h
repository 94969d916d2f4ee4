#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/canvas.h"
#include "engine/input.h"
#include "engine/instance.h"
#include "engine/platform.h"
#include "engine/random.h"

namespace engine {

// The running game: the instances of the current scene and of those that outlive scenes, the
// frame, the view and the engine-wide score. One frame: timers, extension events, input
// handlers, frame handlers, motion and animation, drawing.
class World {
 public:
  using SceneBuilder = std::function<void(World&)>;

  World(Platform& platform, const Assets& assets);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  World(World&&) = delete;
  World& operator=(World&&) = delete;
  ~World();

  // Scenes. A builder places the scene's instances with place(); their creation handlers then
  // run in order. That is the scene's frame 0, which is not shown.
  void add_scene(const std::string& name, SceneBuilder builder);
  void start(const std::string& first_scene);
  // Takes effect when the running handler returns.
  void goto_scene(const std::string& name);
  void end_game() { running_ = false; }
  [[nodiscard]] bool running() const { return running_; }
  [[nodiscard]] const std::string& scene() const { return scene_; }
  // Frames since the current scene started; frame 0 is its creation.
  [[nodiscard]] std::int64_t scene_frame() const { return frame_ - scene_start_; }
  [[nodiscard]] std::int64_t frame_count() const { return frame_; }

  void run_frame();

  // Instances.
  template <class T, class... Args>
  T& place(double x, double y, Args&&... args) {
    return static_cast<T&>(add(std::make_unique<T>(std::forward<Args>(args)...), x, y, false));
  }
  template <class T, class... Args>
  T& create(double x, double y, Args&&... args) {
    return static_cast<T&>(add(std::make_unique<T>(std::forward<Args>(args)...), x, y, true));
  }
  // Turns an instance into another type in place: it keeps its position and its place in the
  // order, and is fresh otherwise. The new type's creation handler runs at once.
  template <class T, class... Args>
  T& change_type(Instance& old, Args&&... args) {
    return static_cast<T&>(replace(old, std::make_unique<T>(std::forward<Args>(args)...)));
  }
  void destroy(Instance& instance);

  template <class T>
  T* first() const {
    for (const auto& i : instances_) {
      if (!i->alive_) continue;
      if (auto* t = dynamic_cast<T*>(i.get())) return t;
    }
    return nullptr;
  }
  [[nodiscard]] Instance* first(std::string_view type) const;
  // Every live instance of a class, or of a type name and its subtypes, in creation order.
  // Instances created while it runs are not visited.
  template <class T, class F>
  void for_each(F&& f) const {
    for (Instance* i : snapshot()) {
      if (!i->alive_) continue;
      if (auto* t = dynamic_cast<T*>(i)) f(*t);
    }
  }
  void for_each(std::string_view type, const std::function<void(Instance&)>& f) const;
  [[nodiscard]] bool exists(std::string_view type) const { return first(type) != nullptr; }
  [[nodiscard]] int count(std::string_view type) const;
  // Whether any instance of the type (or of its subtypes) covers the point.
  [[nodiscard]] bool any_covers(std::string_view type, Point p) const;
  void destroy_all(std::string_view type);
  // Every instance in creation order, for looking at; dead ones are left out.
  [[nodiscard]] std::vector<const Instance*> instances() const;

  // The engine-wide state that handlers share.
  double score = 0;
  Rect view{0, 0, kDisplayWidth, kDisplayHeight};
  [[nodiscard]] Random& random() { return random_; }
  [[nodiscard]] Input& input() { return input_; }
  [[nodiscard]] const Input& input() const { return input_; }
  [[nodiscard]] Platform& platform() const { return platform_; }
  [[nodiscard]] const Assets& assets() const { return assets_; }
  [[nodiscard]] const Sprite& sprite(const std::string& name) const { return assets_.sprite(name); }
  void play_sound(const std::string& name) { platform_.play_sound(name); }

  // The app in the background: one frame runs with the paused state reported, then none.
  void set_paused(bool paused);
  [[nodiscard]] bool paused() const { return paused_; }
  [[nodiscard]] bool wants_frame() const { return !paused_ || !paused_frame_run_; }

  // What the last frame's draw handlers drew, and whether it differs from the frame before.
  [[nodiscard]] const Canvas& canvas() const { return canvas_; }
  [[nodiscard]] bool picture_changed() const { return picture_changed_; }
  // The picture must be drawn again whatever it holds: the window was exposed or resized.
  void force_redraw() { force_redraw_ = true; }

 private:
  Instance& add(std::unique_ptr<Instance> instance, double x, double y, bool run_creation);
  Instance& replace(Instance& old, std::unique_ptr<Instance> fresh);
  void join(Instance& instance, double x, double y);
  [[nodiscard]] std::vector<Instance*> snapshot() const;
  // Runs a handler on every live instance, stopping the scene's own at a scene change.
  void each(const std::function<void(Instance&)>& handler);
  // Checks after a handler whether it asked for a scene change, and ends the old scene.
  void after_handler();
  void build_scene();
  void draw();
  void sweep();

  Platform& platform_;
  const Assets& assets_;
  std::map<std::string, SceneBuilder> scenes_;
  std::vector<std::unique_ptr<Instance>> instances_;
  std::vector<std::unique_ptr<Instance>> graveyard_;  // replaced ones, kept to the end of the frame
  std::string scene_;
  std::string next_scene_;
  bool scene_ending_ = false;  // the old scene has ended; its instances run nothing more
  bool running_ = true;
  bool paused_ = false;
  bool paused_frame_run_ = false;
  std::int64_t frame_ = 0;
  std::int64_t scene_start_ = 0;
  std::uint64_t next_id_ = 1;
  Random random_;
  Input input_;
  Canvas canvas_;
  std::vector<DrawCommand> last_picture_;
  Rect last_view_;
  bool force_redraw_ = true;
  bool picture_changed_ = true;
};

}  // namespace engine
