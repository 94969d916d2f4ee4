#pragma once

#include "engine/world.h"
#include "state/levels.h"

namespace level {

// The instance of a per-group type that belongs to the given level group; a level scene holds
// one of each, so this is that one.
template <class T>
T* of_group(const engine::World& world, state::Group group) {
  T* found = nullptr;
  world.for_each<T>([&](T& t) {
    if (found == nullptr && t.group() == group) found = &t;
  });
  return found;
}

}  // namespace level
