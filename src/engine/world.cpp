/*
 * Runs the game frame by frame over one ordered list of instances. run_frame advances the frame
 * counter, passes over the list for timers, ad events, the pointer, steps and movement, then
 * either draws or builds the next scene. Handlers may create, replace or destroy instances and ask
 * for another scene in the middle of a pass, because the dead stay in memory until sweep and a
 * scene named by goto_scene is built after the frame's passes.
 */
#include "engine/world.h"

#include <algorithm>
#include <cmath>

#include "engine/sprite.h"

namespace engine {

World::World(Platform& platform, const Assets& assets) : platform_(platform), assets_(assets) {}

World::~World() = default;

void World::add_scene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

void World::start(const std::string& first_scene) {
  next_scene_ = first_scene;
  build_scene();
}

void World::goto_scene(const std::string& name) {
  if (scenes_.count(name) == 0) return;
  next_scene_ = name;
}

void World::join(Instance& instance, double x, double y) {
  instance.world_ = this;
  instance.id_ = next_id_++;
  instance.x = instance.xstart = x;
  instance.y = instance.ystart = y;
  // Timer::start leaves a timer idle while it has no clock, so a timer can't be started before its
  // instance has joined.
  for (Timer& t : instance.timers) t.clock_ = &frame_;
}

Instance& World::add(std::unique_ptr<Instance> instance, double x, double y, bool run_creation) {
  Instance& added = *instance;
  join(added, x, y);
  instances_.push_back(std::move(instance));
  if (run_creation) added.on_create();
  return added;
}

Instance& World::replace(Instance& old, std::unique_ptr<Instance> fresh) {
  auto slot = std::find_if(instances_.begin(), instances_.end(), [&](const auto& i) { return i.get() == &old; });
  Instance& added = *fresh;
  join(added, old.x, old.y);
  added.xstart = old.xstart;
  added.ystart = old.ystart;
  // Carried over so that a finger already resting here does not count as entering again.
  added.hovered_ = old.hovered_;
  added.persistent = old.persistent;
  old.alive_ = false;
  if (slot == instances_.end()) {
    instances_.push_back(std::move(fresh));
  } else {
    // The old instance may be the one whose handler is running, and run_frame still reads its
    // alive_ afterwards, so it is kept until sweep.
    graveyard_.push_back(std::move(*slot));
    *slot = std::move(fresh);
  }
  added.on_create();
  return added;
}

void World::destroy(Instance& instance) {
  if (!instance.alive_) return;
  // Marked first, so a destroy call from within on_destroy returns at once.
  instance.alive_ = false;
  instance.on_destroy();
}

Instance* World::first(std::string_view type) const {
  for (const auto& i : instances_) {
    if (i->alive_ && i->is_a(type)) return i.get();
  }
  return nullptr;
}

// A copy of the list, since a handler that adds an instance can reallocate instances_ and break a
// loop over it.
std::vector<Instance*> World::snapshot() const {
  std::vector<Instance*> list;
  list.reserve(instances_.size());
  for (const auto& i : instances_) list.push_back(i.get());
  return list;
}

void World::for_each(std::string_view type, const std::function<void(Instance&)>& f) const {
  for (Instance* i : snapshot()) {
    if (i->alive_ && i->is_a(type)) f(*i);
  }
}

int World::count(std::string_view type) const {
  int n = 0;
  for (const auto& i : instances_) n += (i->alive_ && i->is_a(type)) ? 1 : 0;
  return n;
}

bool World::any_covers(std::string_view type, Point p) const {
  return std::any_of(instances_.begin(), instances_.end(),
                     [&](const auto& i) { return i->alive_ && i->is_a(type) && i->covers(p); });
}

void World::destroy_all(std::string_view type) {
  for_each(type, [this](Instance& i) { destroy(i); });
}

std::vector<const Instance*> World::instances() const {
  std::vector<const Instance*> list;
  for (const auto& i : instances_) {
    if (i->alive_) list.push_back(i.get());
  }
  return list;
}

void World::set_paused(bool paused) {
  if (paused && !paused_) paused_frame_run_ = false;
  paused_ = paused;
}

void World::each(const std::function<void(Instance&)>& handler) {
  // Indexes, not iterators: handlers create, replace and destroy instances as the pass goes on,
  // and an instance created in the pass joins it at the end of the order.
  for (std::size_t n = 0; n < instances_.size(); ++n) {
    Instance* i = instances_[n].get();
    if (!i->alive_ || (scene_ending_ && !i->persistent)) continue;
    handler(*i);
    after_handler();
  }
}

void World::after_handler() {
  if (next_scene_.empty() || scene_ending_) return;
  scene_ending_ = true;
  for (Instance* i : snapshot()) {
    if (i->alive_) i->on_scene_end();
  }
  // These end without on_destroy; on_scene_end was their last call. Persistent ones carry on with
  // the pass.
  for (auto& i : instances_) {
    if (!i->persistent) i->alive_ = false;
  }
  input_.forget_press();
}

void World::build_scene() {
  scene_ = next_scene_;
  next_scene_.clear();
  scene_ending_ = false;
  scene_start_ = frame_;
  view = {0, 0, kDisplayWidth, kDisplayHeight};
  sweep();
  // Only instances the builder places get on_create below: with 2 persistent survivors and 5
  // placed, slots 2 to 6. Those that an on_create adds lie past placed_to and are left to add.
  const std::size_t placed_from = instances_.size();
  scenes_.at(scene_)(*this);
  const std::size_t placed_to = instances_.size();
  for (std::size_t n = placed_from; n < placed_to; ++n) {
    Instance* i = instances_[n].get();
    if (i->alive_) i->on_create();
    after_handler();
    // An on_create asked for yet another scene; next_scene_ stays set, so the next frame to run
    // builds it at its end.
    if (scene_ending_) break;
  }
  force_redraw_ = true;
}

void World::run_frame() {
  if (!running_ || !wants_frame()) return;
  if (paused_) paused_frame_run_ = true;
  ++frame_;
  input_.begin_frame();
  input_.map_to_scene(view);

  each([this](Instance& i) {
    for (int t = 0; t < kTimerCount && i.alive_; ++t) {
      Timer& timer = i.timers[static_cast<std::size_t>(t)];
      // Started with 3 on frame 10, a timer is due on 13. One passed over by the return below is
      // still due on the next frame, which an equality test would miss.
      if (!timer.idle() && timer.due_ <= frame_) {
        // Idle before the handler runs, so that the handler can start the same timer again.
        timer.due_ = Timer::kIdle;
        i.on_timer(t);
        if (!next_scene_.empty()) return;
      }
    }
  });

  platform_.ads().poll([this](const AdEvent& event) { each([&](Instance& i) { i.on_ad_event(event); }); });

  const Finger& pointer = input_.pointer();
  each([&](Instance& i) {
    const bool over = pointer.down && i.covers(pointer.scene);
    const bool entered = over && !i.hovered_;
    const bool left = !over && i.hovered_;
    i.hovered_ = over;
    auto go_on = [&] { return i.alive_ && next_scene_.empty(); };
    if (entered) i.on_enter();
    if (go_on() && pointer.pressed && over) i.on_press();
    if (go_on() && pointer.pressed) i.on_press_anywhere();
    if (go_on() && pointer.down) i.on_hold_anywhere();
    // Covered is tested afresh because over needs the finger down. A lift therefore gives
    // on_release first, then on_leave.
    if (go_on() && pointer.released && i.covers(pointer.scene)) i.on_release();
    if (go_on() && left) i.on_leave();
    if (go_on() && input_.back_pressed()) i.on_back();
  });

  each([](Instance& i) { i.on_step(); });

  each([](Instance& i) {
    i.x += i.hspeed;
    i.y += i.vspeed;
    if (i.image_speed != 0 && i.sprite != nullptr && i.sprite->frames > 1) {
      i.frame_index += i.image_speed;
      const auto frames = static_cast<double>(i.sprite->frames);
      if (i.frame_index >= frames) {
        // Keeps the overshoot: with 4 frames, 3.5 plus 0.75 gives 4.25, which wraps to 0.25.
        i.frame_index = std::fmod(i.frame_index, frames);
        i.on_animation_end();
      }
    }
  });

  picture_changed_ = false;
  if (!next_scene_.empty()) {
    build_scene();
  } else {
    draw();
  }
  sweep();
}

void World::draw() {
  canvas_.clear();
  std::vector<Instance*> order;
  for (const auto& i : instances_) {
    if (i->alive_ && i->visible) order.push_back(i.get());
  }
  // Greater depth is drawn first and so lies behind; at equal depth the later instance in the list
  // comes out on top.
  std::stable_sort(order.begin(), order.end(),
                   [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
  for (Instance* i : order) {
    if (i->alive_) i->on_draw(canvas_);
  }
  picture_changed_ = force_redraw_ || canvas_.commands() != last_picture_ || view != last_view_;
  force_redraw_ = false;
  last_picture_ = canvas_.commands();
  last_view_ = view;
}

// Shifts the slots and frees instances, so it must not run inside a pass or a handler.
void World::sweep() {
  graveyard_.clear();
  std::erase_if(instances_, [](const auto& i) { return !i->alive_; });
}

}  // namespace engine
