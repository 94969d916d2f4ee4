#pragma once

#include <optional>

#include "state/game_state.h"

namespace screens {

constexpr int kMapLevels = 10;

// The level that the map shows: `level` 1 to 10, where 0 (nothing picked yet this run) stands
// for 1. Any other value selects none.
[[nodiscard]] inline std::optional<int> selected_level(const state::GameState& state) {
  if (state.level == 0) return 1;
  for (int n = 1; n <= kMapLevels; ++n) {
    if (state.level == n) return n;
  }
  return std::nullopt;
}

[[nodiscard]] inline bool is_selected(const state::GameState& state, int level) {
  return selected_level(state) == level;
}

}  // namespace screens
