#include "level/level_tracker.h"

#include <numeric>
#include <vector>

#include "level/global_counter.h"
#include "level/group_lookup.h"

namespace level {

namespace {

constexpr int kFirstRefillDraw = 5;  // the four slots at the start list draws 1 to 4
const engine::Rect kScene{0, 0, engine::kDisplayWidth, engine::kDisplayHeight};

}  // namespace

std::string Level_Tracker::type_name() const {
  return "Level_" + std::to_string(at_.slot) + "_Tracker" + std::string(state::suffix(at_.group));
}

Global_Counter* Level_Tracker::controller() const { return of_group<Global_Counter>(world(), at_.group); }

void Level_Tracker::on_create() {
  random_number = 0;
  std::vector<int> order(state::kItems);
  std::iota(order.begin(), order.end(), 1);
  world().random().shuffle(order);
  for (int i = 1; i <= state::kItems; ++i) random_numbers[static_cast<std::size_t>(i)] = order[i - 1];
  state().level = at_.slot;
  // The last level has no next level to open, so it never reaches the new-level point.
  if (!has_next_level()) {
    if (Global_Counter* c = controller(); c != nullptr && c->newlevel == 0) c->newlevel = 1;
  }
  zoom.reset(world().view);
}

double Level_Tracker::draw_after(double global_count) const {
  const int finds = static_cast<int>(global_count) - Global_Counter::kNoFinds;
  if (global_count != static_cast<int>(global_count) || finds < 0 || finds > Level_Tracker::kLastListedFind) return 0;
  const int draw =
      (finds == 0 || finds == Level_Tracker::kLastListedFind) ? kFirstRefillDraw : finds + kFirstRefillDraw;
  return random_numbers[static_cast<std::size_t>(draw)];
}

void Level_Tracker::on_step() {
  Global_Counter* c = controller();
  if (c == nullptr) return;
  pinch(*c);

  const int stars = copy_stars(*c);
  if (has_next_level() && c->newlevel == 1) state().unlocked(at_.number() + 1) = 1;
  double& found = state().found(at_.number());
  if (found < c->finds()) found = c->finds();
  if (has_next_level() && state().unlocked(at_.number() + 1) == 1) c->newlevel = 1;
  if (const double draw = draw_after(c->GlobalCount); draw != 0) random_number = draw;
  double& best = state().best_score(at_);
  if (best < world().score) best = world().score;

  // The panels save as they appear, before this copy; one more save puts the whole result of the
  // play in the file in the same frame.
  if (stars > stars_saved_) {
    stars_saved_ = stars;
    save_all();
  }
}

int Level_Tracker::copy_stars(const Global_Counter& c) {
  const std::array<double, state::kStars> results = {c.stars1, c.stars2, c.stars3, c.stars4, c.stars5};
  for (int s = state::kStars; s >= 1; --s) {
    if (results[static_cast<std::size_t>(s - 1)] == 1) {
      state().star(at_.number(), s) = 1;
      return s;
    }
  }
  return 0;
}

void Level_Tracker::pinch(Global_Counter& c) {
  const engine::Input& input = world().input();
  if (!zoom.follow(input.finger(0), input.finger(1), world().view, kScene)) return;
  // Presses and finds wait while the fingers settle.
  state().zoom = 1;
  c.animationplaying = 1;
  timers[kLockGuard].start(kGuardFrames);
  timers[kZoomGuard].start(kGuardFrames);
}

void Level_Tracker::on_timer(int index) {
  if (index == kZoomGuard) state().zoom = 0;
  if (index == kLockGuard) {
    if (Global_Counter* c = controller()) c->animationplaying = 0;
  }
}

// Back on the map, the level just played is the one selected.
void Level_Tracker::on_scene_end() { state().level = at_.number(); }

}  // namespace level
