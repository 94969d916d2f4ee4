#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "board/hidden_item.h"
#include "level/global_counter.h"
#include "level/hint.h"
#include "level/level_tracker.h"
#include "scenes/scenes.h"
#include "support/test_game.h"

namespace testing_support {

// A game started straight into a level, with what the level tests look at.
struct LevelGame : TestGame {
  // Starts level `number` as the map's play buttons do, with or without the countdown.
  void start_level(int number, bool countdown = false) {
    state.timer = countdown ? 1 : 0;
    start(scenes::level_scene(number));
  }
  [[nodiscard]] std::int64_t frame() const { return world.scene_frame(); }
  void run_to(std::int64_t frame_number) {
    while (world.scene_frame() < frame_number && world.running()) step();
  }

  level::Global_Counter& controller() { return *world.first<level::Global_Counter>(); }
  level::Level_Tracker& tracker() { return *world.first<level::Level_Tracker>(); }
  level::Code_Hint& hint() { return *world.first<level::Code_Hint>(); }
  level::Code_Pick_Object& prompt() { return *world.first<level::Code_Pick_Object>(); }

  // What a hidden item does when it is found, for the frame that follows: its points and its
  // count, seen by the controller's next frame handler.
  void find_item() {
    controller().GlobalCount += 1;
    world.score += 250;
  }
  // Finds `count` items, one in each of as many frames.
  void find_items(int count) {
    for (int i = 0; i < count; ++i) {
      find_item();
      step();
    }
  }

  // Finds `count` items the player's way: a press on a listed item in each frame, as the list
  // lets them come.
  void press_listed_items(int count) {
    const double target = controller().GlobalCount + count;
    for (int frames = 0; controller().GlobalCount < target && frames < 10 * state::kItems; ++frames) {
      const board::Hidden_Item* listed = nullptr;
      world.for_each<board::Hidden_Item>([&](const board::Hidden_Item& i) {
        if (listed == nullptr && i.L == 1) listed = &i;
      });
      if (listed != nullptr) tap(listed->x, listed->y);  // the view is whole: display and scene agree
      step();
    }
    ASSERT_EQ(controller().GlobalCount, target);
  }

  // The texts drawn in the last frame.
  [[nodiscard]] std::vector<engine::TextDraw> texts() const {
    std::vector<engine::TextDraw> found;
    for (const auto& c : world.canvas().commands()) {
      if (const auto* t = std::get_if<engine::TextDraw>(&c)) found.push_back(*t);
    }
    return found;
  }
  [[nodiscard]] bool drew_text(const std::string& text) const {
    for (const auto& t : texts()) {
      if (t.text == text) return true;
    }
    return false;
  }
  // Sounds played since the last call.
  std::vector<std::string> take_sounds() {
    std::vector<std::string> sounds;
    for (const auto& e : platform.events) {
      if (e.rfind("sound ", 0) == 0) sounds.push_back(e.substr(6));
    }
    platform.events.clear();
    return sounds;
  }
  [[nodiscard]] double saved(const std::string& key) const {
    auto section = platform.ini.saved.find("Options");
    if (section == platform.ini.saved.end()) return -1;
    auto value = section->second.find(key);
    return value == section->second.end() ? -1 : value->second;
  }
};

}  // namespace testing_support
