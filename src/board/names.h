#pragma once

#include <string>

#include "state/levels.h"

// The composed names of the board's families. Each is put together here and nowhere else.
namespace board {

// `Code_L1_<n><G>`: hidden item n of a group, shared by the group's levels.
[[nodiscard]] std::string item_type(state::Group group, int item);
// `Code_L<k>_<k>_<n><G>`: the label of item n in level slot k.
[[nodiscard]] std::string label_type(state::Level at, int item);
// `Blank_0<j>_Code_Level_<k><G>`: the initial slot of find-list place j (1 to 4).
[[nodiscard]] std::string initial_slot_type(state::Level at, int place);
// `Blank_05_Code_Level_<k><G>`: the slot that waits for the next item after a find.
[[nodiscard]] std::string refill_slot_type(state::Level at);
// `Code_Blank<G>`: a place of the find-list that has nothing left to list.
[[nodiscard]] std::string blank_type(state::Group group);

// The data file of a level: "levels/Level_<N>.ini".
[[nodiscard]] std::string level_file(state::Level at);

}  // namespace board
