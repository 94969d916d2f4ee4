#pragma once

#include "engine/platform.h"
#include "state/game_state.h"

namespace state {

constexpr const char* kSection = "Options";

// Fills the saved part of the state from the file; an absent key gives its default.
void Load_Settings(GameState& state, engine::IniFile& file);
// Writes the sound setting and all progress.
void Save_All_Progress(GameState& state, engine::IniFile& file);
// Writes the 23 layout positions.
void Save_Layout(GameState& state, engine::IniFile& file);

}  // namespace state
