/*
 * Builds the type names by which the board's objects are found, and the path of a level's data
 * file. Type names use the slot inside a group plus the group's suffix, while the file uses the
 * level's overall number.
 */
#include "board/names.h"

namespace board {

namespace {

std::string suffix_of(state::Group group) { return std::string(state::suffix(group)); }
std::string slot_of(state::Level at) { return std::to_string(at.slot); }

}  // namespace

std::string item_type(state::Group group, int item) { return "Code_L1_" + std::to_string(item) + suffix_of(group); }

std::string label_type(state::Level at, int item) {
  // The slot is written twice: item 12 in slot 3 gives "Code_L3_3_12" and then the suffix.
  return "Code_L" + slot_of(at) + "_" + slot_of(at) + "_" + std::to_string(item) + suffix_of(at.group);
}

std::string initial_slot_type(state::Level at, int place) {
  return "Blank_0" + std::to_string(place) + "_Code_Level_" + slot_of(at) + suffix_of(at.group);
}

std::string refill_slot_type(state::Level at) { return "Blank_05_Code_Level_" + slot_of(at) + suffix_of(at.group); }

std::string blank_type(state::Group group) { return "Code_Blank" + suffix_of(group); }

std::string level_file(state::Level at) { return "levels/Level_" + std::to_string(at.number()) + ".ini"; }

}  // namespace board
