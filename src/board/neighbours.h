#pragma once

#include <string>

#include "engine/world.h"
#include "level/global_counter.h"
#include "level/group_lookup.h"
#include "level/hint.h"
#include "level/level_tracker.h"

// The level's own objects as the board meets them: a read takes the one of the board's group,
// a write reaches every instance.
namespace board {

template <class T, class F>
void each_of(const engine::World& world, const std::string& type, F&& f) {
  world.for_each(type, [&](engine::Instance& i) {
    if (auto* t = dynamic_cast<T*>(&i)) f(*t);
  });
}

template <class T, class F>
void each_of_group(const engine::World& world, state::Group group, F&& f) {
  world.for_each<T>([&](T& t) {
    if (t.group() == group) f(t);
  });
}

[[nodiscard]] inline level::Global_Counter* controller(const engine::World& world, state::Group group) {
  return level::of_group<level::Global_Counter>(world, group);
}

[[nodiscard]] inline level::Code_Pick_Object* prompt(const engine::World& world, state::Group group) {
  return level::of_group<level::Code_Pick_Object>(world, group);
}

[[nodiscard]] inline level::Level_Tracker* tracker(const engine::World& world, state::Level at) {
  level::Level_Tracker* found = nullptr;
  world.for_each<level::Level_Tracker>([&](level::Level_Tracker& t) {
    if (found == nullptr && t.level().group == at.group && t.level().slot == at.slot) found = &t;
  });
  return found;
}

}  // namespace board
