#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "support/test_game.h"

namespace screens_testing {

using testing_support::TestGame;

inline const engine::Instance& find(const TestGame& game, const std::string& type) {
  const engine::Instance* found = game.world.first(type);
  if (found == nullptr) throw std::runtime_error("no " + type + " in " + game.world.scene());
  return *found;
}

// Taps the middle of the instance; scene and display coincide while the view is at rest.
inline void tap_on(TestGame& game, const std::string& type) {
  const engine::Instance& target = find(game, type);
  game.tap(target.x, target.y);
}

inline int count_events(const TestGame& game, const std::string& event) {
  return static_cast<int>(std::count(game.platform.events.begin(), game.platform.events.end(), event));
}

// The texts that the last frame drew.
inline std::vector<engine::TextDraw> texts(const TestGame& game) {
  std::vector<engine::TextDraw> found;
  for (const auto& command : game.world.canvas().commands()) {
    if (const auto* text = std::get_if<engine::TextDraw>(&command)) found.push_back(*text);
  }
  return found;
}

inline std::vector<engine::ImageDraw> images(const TestGame& game) {
  std::vector<engine::ImageDraw> found;
  for (const auto& command : game.world.canvas().commands()) {
    if (const auto* image = std::get_if<engine::ImageDraw>(&command)) found.push_back(*image);
  }
  return found;
}

// Stands in for the level scenes, so that a test of the screens needs no level data.
inline void stub_levels(TestGame& game) {
  for (int n = 1; n <= 10; ++n) game.world.add_scene("Level_" + std::to_string(n), [](engine::World&) {});
}

}  // namespace screens_testing
