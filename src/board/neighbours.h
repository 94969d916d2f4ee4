#pragma once

#include <string>

#include "board/names.h"
#include "engine/world.h"
#include "level/global_counter.h"
#include "level/hint.h"
#include "level/level_tracker.h"

// The level's own objects as the board meets them: by their type names, as the first instance
// of the type for a read and every instance for a write.
namespace board {

template <class T>
[[nodiscard]] T* first_of(const engine::World& world, const std::string& type) {
  return dynamic_cast<T*>(world.first(type));
}

template <class T, class F>
void each_of(const engine::World& world, const std::string& type, F&& f) {
  world.for_each(type, [&](engine::Instance& i) {
    if (auto* t = dynamic_cast<T*>(&i)) f(*t);
  });
}

[[nodiscard]] inline level::Global_Counter* controller(const engine::World& world, state::Group group) {
  return first_of<level::Global_Counter>(world, controller_type(group));
}

[[nodiscard]] inline level::Level_Tracker* tracker(const engine::World& world, state::Level at) {
  return first_of<level::Level_Tracker>(world, tracker_type(at));
}

[[nodiscard]] inline level::Code_Pick_Object* prompt(const engine::World& world, state::Group group) {
  return first_of<level::Code_Pick_Object>(world, prompt_type(group));
}

}  // namespace board
