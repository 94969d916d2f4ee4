/*
 * Moves the saved state between memory and the file through the shared key visitors, so load and
 * save agree on every key and differ only in the callback they pass.
 */
#include "state/settings.h"

#include <cmath>

namespace state {

void Load_Settings(GameState& state, engine::IniFile& file) {
  file.load();
  auto read = [&](const std::string& key, double& value, double fallback) {
    const auto stored = file.get(kSection, key);
    // An absent, infinite or NaN value gives the fallback, so no such number enters the state.
    value = stored && std::isfinite(*stored) ? *stored : fallback;
  };
  visit_progress_keys(state, read);
  visit_layout_keys(state, read);
}

void Save_All_Progress(GameState& state, engine::IniFile& file) {
  visit_progress_keys(state, [&](const std::string& key, double& value, double) { file.set(kSection, key, value); });
  file.save();
}

void Save_Layout(GameState& state, engine::IniFile& file) {
  visit_layout_keys(state, [&](const std::string& key, double& value, double) { file.set(kSection, key, value); });
  file.save();
}

}  // namespace state
