#pragma once

#include "engine/instance.h"
#include "state/game_state.h"

namespace level {

// A display object stands where the first level placed it once that level has been played;
// until then it keeps the place its scene gives it.
inline void take_layout_place(engine::Instance& instance, const state::Position& place) {
  if (!place.captured()) return;
  instance.x = place.x;
  instance.y = place.y;
}

}  // namespace level
