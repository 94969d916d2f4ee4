/*
 * Checks the four-minute countdown, the N/A shown without it, and what ends it: time running out,
 * a level clear, or entering with the level-end flag set. Tests run to exact scene frames at 30 a
 * second and read the texts drawn in the last frame, the objCounterDown instance and the
 * controller's flags.
 */
#include <gtest/gtest.h>

#include "level/level_game.h"

namespace {

using testing_support::LevelGame;

constexpr std::int64_t kFourMinutes = 240 * 30;

// Returns a pointer into the caller's list, or null if the text was not drawn. The list must
// outlive the pointer.
const engine::TextDraw* find_text(const std::vector<engine::TextDraw>& texts, const char* what) {
  for (const auto& t : texts) {
    if (t.text == what) return &t;
  }
  return nullptr;
}

TEST(Countdown, FourMinutesThenGameOver) {
  LevelGame game;
  game.start_level(7, true);
  game.step();
  EXPECT_TRUE(game.drew_text("04:00"));
  // The display changes on whole seconds: frame 29 still shows 04:00 and frame 30 shows 03:59.
  game.run_to(29);
  EXPECT_TRUE(game.drew_text("04:00"));
  game.step();
  EXPECT_TRUE(game.drew_text("03:59"));

  // Frame 7199 lies in second 239, which leaves 00:01. Frame 7200 brings game over in place of a
  // 00:00.
  game.run_to(kFourMinutes - 1);
  EXPECT_TRUE(game.drew_text("00:01"));
  EXPECT_EQ(game.world.count("Code_Game_Over"), 0);
  game.step();
  EXPECT_FALSE(game.drew_text("00:00"));
  EXPECT_EQ(game.world.count("Code_Game_Over"), 1);
  EXPECT_EQ(game.controller().gameover, 5);
  EXPECT_EQ(game.controller().animationplaying, 5);
  EXPECT_EQ(game.world.count("objCounterDown"), 0);

  // Nothing is found or judged while game over shows.
  game.find_item();
  game.step();
  EXPECT_EQ(game.controller().gameover, 5) << "no rating after game over";
  game.tap(500, 300);
  game.step();
  EXPECT_EQ(game.world.scene(), scenes::kMap);
}

TEST(Countdown, APinchAfterGameOverOpensTheInputAgain) {
  LevelGame game;
  game.start_level(1, true);
  game.run_to(kFourMinutes);
  ASSERT_EQ(game.controller().animationplaying, 5);
  // Pointer 1 is the second finger. Its touch alone moves animationplaying from 5 to 1, and within
  // 15 more frames it is back at 0.
  game.down(600, 300, 1);
  game.step();
  EXPECT_EQ(game.controller().animationplaying, 1);
  game.step(15);
  EXPECT_EQ(game.controller().animationplaying, 0);
}

TEST(Countdown, WithoutTheClockShowsNotApplicableAndGoes) {
  LevelGame game;
  game.start_level(9, false);
  game.run_to(9);
  EXPECT_TRUE(game.drew_text("N/A"));
  EXPECT_FALSE(game.drew_text("04:00"));
  EXPECT_EQ(game.world.count("objCounterDown"), 1);
  game.step();
  EXPECT_EQ(game.world.count("objCounterDown"), 0);
  game.run_to(kFourMinutes + 30);
  // The text outlasts objCounterDown, which went at frame 10, so it does not depend on that
  // instance.
  EXPECT_TRUE(game.drew_text("N/A"));
  EXPECT_EQ(game.world.count("Code_Game_Over"), 0);
}

TEST(Countdown, StandsAtTheCapturedPlaceInTheScoresFont) {
  struct Case {
    state::Position saved;
    bool countdown;
    const char* shown;
  };
  for (const Case c : {Case{{0, 0}, true, "04:00"}, Case{{0, 150}, true, "04:00"}, Case{{0, 0}, false, "N/A"},
                       Case{{0, 150}, false, "N/A"}}) {
    LevelGame game;
    game.state.place(state::Place::kCountdown) = c.saved;
    game.start_level(6, c.countdown);
    game.step();
    // Kept in a variable because drawn points into it.
    const auto texts = game.texts();
    const engine::TextDraw* drawn = find_text(texts, c.shown);
    ASSERT_NE(drawn, nullptr) << c.shown;
    const engine::Point expected = c.saved.captured() ? engine::Point{c.saved.x, c.saved.y} : engine::Point{205, 56};
    EXPECT_EQ(drawn->at, expected) << c.shown << " saved at " << c.saved.x << ", " << c.saved.y;
    EXPECT_EQ(drawn->font, "score");
  }
}

TEST(Countdown, ALevelEnteredAfterALevelEndShowsNoTime) {
  LevelGame game;
  // Set before the level starts. It outweighs the timer: the countdown is gone by the first frame
  // although the level was started with it.
  game.state.over = 1;
  game.start_level(2, true);
  game.step();
  EXPECT_FALSE(game.drew_text("04:00"));
  EXPECT_EQ(game.world.count("objCounterDown"), 0);
  game.run_to(kFourMinutes + 1);
  EXPECT_EQ(game.world.count("Code_Game_Over"), 0);
}

TEST(Countdown, ALevelClearEndsIt) {
  LevelGame game;
  game.start_level(2, true);
  game.step();
  // Forty finds, one a frame, clear the level long before the time is up.
  game.find_items(40);
  EXPECT_EQ(game.world.count("objCounterDown"), 0);
  game.run_to(kFourMinutes + 1);
  EXPECT_EQ(game.world.count("Code_Game_Over"), 0);
}

}  // namespace
