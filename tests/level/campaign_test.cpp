// The whole game from a fresh data folder, played by presses alone: every level in turn, each
// opened by the one before, with and without the countdown, with misses, a hint, a pinch, a game
// over and every rating.
#include <gtest/gtest.h>

#include <string>

#include "board/hidden_item.h"
#include "board/item_label.h"
#include "level/level_game.h"

namespace {

using state::Achievement;
using testing_support::LevelGame;

constexpr engine::Point kTitlePlay{500, 330};
constexpr engine::Point kMapPrevious{850, 235};  // the right arrow: the next level up
constexpr engine::Point kPlayTimed{380, 535};
constexpr engine::Point kPlayUntimed{620, 535};
constexpr engine::Point kHintButton{884, 50};
constexpr engine::Point kEmptySpot{500, 300};  // in the picture, on no item
constexpr std::int64_t kFiveMinutes = 300 * 30;
constexpr std::int64_t kFourMinutes = 240 * 30;

struct Player : LevelGame {
  // Where a point of the scene shows on the display, through the view.
  [[nodiscard]] engine::Point on_display(engine::Point scene) const {
    const engine::Rect v = world.view;
    return {(scene.x - v.x) * engine::kDisplayWidth / v.w, (scene.y - v.y) * engine::kDisplayHeight / v.h};
  }
  void press_scene(engine::Point scene) {
    const engine::Point p = on_display(scene);
    tap(p.x, p.y);
    step();
  }
  void press(engine::Point display) {
    tap(display.x, display.y);
    step();
  }
  // A listed item that shows on the display, or none.
  [[nodiscard]] const board::Hidden_Item* listed_item() const {
    const board::Hidden_Item* found = nullptr;
    world.for_each<board::Hidden_Item>([&](const board::Hidden_Item& i) {
      const engine::Point p = on_display({i.x, i.y});
      const bool shows = p.x > 0 && p.x < engine::kDisplayWidth && p.y > 100 && p.y < 533;
      if (found == nullptr && i.L == 1 && shows) found = &i;
    });
    return found;
  }
  [[nodiscard]] int finds() { return controller().finds(); }
  // Presses listed items, one a frame, until `count` have been found in this level.
  void find_until(int count) {
    for (int frames = 0; finds() < count && frames < 400; ++frames) {
      if (const board::Hidden_Item* item = listed_item()) {
        press_scene({item->x, item->y});
      } else {
        step();
      }
    }
    ASSERT_EQ(finds(), count) << world.scene();
  }
  // A press on no item, judged as a miss once its judging has run.
  void miss() {
    press_scene(kEmptySpot);
    step(5);
  }
  void wait_for_scene(const std::string& scene) {
    for (int frames = 0; world.scene() != scene && frames < 60; ++frames) step();
    ASSERT_EQ(world.scene(), scene);
  }
  // From the map, which shows the level just played, to the next level up.
  void play_next(int level, bool timed) {
    press(kMapPrevious);
    EXPECT_EQ(state.level, level);
    press(timed ? kPlayTimed : kPlayUntimed);
    wait_for_scene(scenes::level_scene(level));
    step();
  }
  void back_to_map() {
    press(kEmptySpot);
    wait_for_scene(scenes::kMap);
  }
  [[nodiscard]] double won(Achievement kind, int level) {
    return state.achievement(kind, state::Level::of_number(level));
  }
};

TEST(Campaign, EveryLevelFromAFreshDataFolderByPressesAlone) {
  Player game;
  game.start();
  game.step();
  game.press(kTitlePlay);
  game.wait_for_scene(scenes::kMap);
  game.step();

  // Level 1, the map's first choice: fast and flawless.
  game.press(kPlayUntimed);
  game.wait_for_scene("Level_1");
  game.step();
  game.find_until(40);
  EXPECT_EQ(game.world.count("Code_Level_Clear_Stars_5_I"), 1);
  game.step();
  for (Achievement kind : state::kAllAchievements) EXPECT_EQ(game.won(kind, 1), 1) << state::key_stem(kind);
  game.back_to_map();

  // Level 2, against the clock, with one miss after the first find: four stars.
  game.play_next(2, true);
  EXPECT_TRUE(game.drew_text("04:00"));
  game.find_until(1);
  game.step(6);
  game.miss();
  game.find_until(40);
  EXPECT_EQ(game.world.count("Code_Level_Clear_Stars_4_I"), 1);
  EXPECT_EQ(game.won(Achievement::kNoMistakes, 2), 0);
  game.back_to_map();

  // Level 3: thirty finds open level 4, then the time runs out.
  game.play_next(3, true);
  game.find_until(30);
  EXPECT_EQ(game.world.count("Code_New_Level_I"), 1);
  game.press(kEmptySpot);  // closes the panel
  EXPECT_EQ(game.world.count("Code_New_Level_I"), 0);
  game.run_to(kFourMinutes);
  EXPECT_EQ(game.world.count("Code_Game_Over"), 1);
  game.step();
  game.back_to_map();
  EXPECT_EQ(game.state.star(3, 1), 1);
  for (int s = 2; s <= 5; ++s) EXPECT_EQ(game.state.star(3, s), 0);

  // Level 4: flawless but slow: three stars.
  game.play_next(4, false);
  EXPECT_TRUE(game.drew_text("N/A"));
  game.find_until(39);
  game.run_to(kFiveMinutes);
  game.find_until(40);
  EXPECT_EQ(game.world.count("Code_Level_Clear_Stars_3_I"), 1);
  EXPECT_EQ(game.won(Achievement::kLevelIn5Minutes, 4), 0);
  game.back_to_map();

  // Level 5: more than a hundred misses before the last find: two stars.
  game.play_next(5, false);
  game.find_until(39);
  game.step(6);
  for (int i = 0; i < 101; ++i) game.miss();
  game.find_until(40);
  EXPECT_EQ(game.world.count("Code_Level_Clear_Stars_2_II"), 1);
  game.back_to_map();
  EXPECT_EQ(game.state.level, 5);

  // Level 6: a hint spent on a listed label makes its item flash; no no-hint achievement then.
  game.play_next(6, false);
  game.find_until(3);
  game.press(kHintButton);
  EXPECT_EQ(game.controller().localcount, 0);
  game.step(5);
  const board::Item_Label* label = game.world.first<board::Item_Label>();
  ASSERT_NE(label, nullptr);
  const int hinted = label->item();
  game.press({label->x, label->y});
  EXPECT_EQ(game.hint().HintCounter, 99);
  const auto* item = game.world.first<board::Hidden_Item>();
  game.world.for_each<board::Hidden_Item>([&](const board::Hidden_Item& i) {
    if (i.item() == hinted) item = &i;
  });
  EXPECT_EQ(item->HintUsed, 1);
  game.find_until(40);
  EXPECT_EQ(game.world.count("Code_Level_Clear_Stars_5_II"), 1);
  EXPECT_EQ(game.won(Achievement::kNoHint, 6), 0);
  EXPECT_EQ(game.won(Achievement::kFiveStars, 6), 1);
  game.back_to_map();

  // Level 7: a pinch about a listed item zooms in on it, and it is found through the zoomed
  // view; then the fingers come together and the view is whole again.
  game.play_next(7, false);
  game.find_until(1);
  game.step(4);
  const board::Hidden_Item* target = game.listed_item();
  ASSERT_NE(target, nullptr);
  const engine::Point at{target->x, target->y};
  game.down(at.x, at.y - 50, 0);
  game.down(at.x, at.y + 50, 1);
  game.step();
  game.move(at.x, at.y - 100, 0);
  game.move(at.x, at.y + 100, 1);
  game.step(2);
  game.up(0);
  game.up(1);
  game.step(15);
  EXPECT_DOUBLE_EQ(game.world.view.w, 500);
  game.press_scene(at);
  EXPECT_EQ(game.finds(), 2);
  game.down(500, 250, 0);
  game.down(500, 350, 1);
  game.step();
  game.move(500, 290, 0);
  game.move(500, 310, 1);
  game.step(2);
  game.up(0);
  game.up(1);
  game.step(15);
  EXPECT_EQ(game.world.view, (engine::Rect{0, 0, 1000, 600}));
  game.find_until(40);
  EXPECT_EQ(game.world.count("Code_Level_Clear_Stars_5_II"), 1);
  game.back_to_map();

  // Levels 8 to 10, the last without a new-level panel.
  for (int level = 8; level <= 10; ++level) {
    game.play_next(level, level == 9);
    game.find_until(30);
    const char* panel = level == 8 ? "Code_New_Level_II" : "Code_New_Level_III";
    EXPECT_EQ(game.world.count(panel), level == 10 ? 0 : 1) << "level " << level;
    game.find_until(40);
    game.step();
    game.back_to_map();
    EXPECT_EQ(game.state.star(level, 5), 1);
  }

  // Everything is in the file.
  const int expected_stars[] = {5, 4, 1, 3, 2, 5, 5, 5, 5, 5};
  for (int level = 1; level <= 10; ++level) {
    const int s = expected_stars[level - 1];
    EXPECT_EQ(game.saved("starsL" + std::to_string(level) + "of" + std::to_string(s)), 1) << "level " << level;
    if (level > 1) {
      EXPECT_EQ(game.saved("levelunlock" + std::to_string(level)), 1) << level;
    }
    EXPECT_EQ(game.saved("level" + std::to_string(level) + "objectsfound"), level == 3 ? 30 : 40) << level;
  }
}

}  // namespace
