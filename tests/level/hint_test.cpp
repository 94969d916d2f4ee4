/*
 * Checks the hint button, the blinking prompt, the three lamps and the hint count. A request arms
 * the prompt, which stays hidden for 25 frames and then blinks until a pick is made. Tests note
 * the frame of the request and compare opacities at offsets from it, written P+n in the messages.
 * The pick is simulated by setting the prompt's and the hint's fields directly, so no item label
 * is involved.
 */
#include <gtest/gtest.h>

#include <map>

#include "level/level_game.h"

namespace {

using testing_support::LevelGame;

constexpr engine::Point kHint{884, 50};

struct HintTest : ::testing::Test {
  LevelGame game;
  void SetUp() override {
    game.start_level(6);
    game.step();
    game.take_sounds();
  }
  void ask_for_hint() {
    game.tap(kHint.x, kHint.y);
    game.step();
  }
  // What a label pressed while the prompt is armed does.
  void pick() {
    game.prompt().hintnotused = 0;
    game.prompt().HintClick = 0;
    game.hint().HintCounter -= 1;
  }
  // The prompt's opacity after each frame up to `last`, from the frame of the request.
  std::map<std::int64_t, double> watch_prompt(std::int64_t from, std::int64_t last) {
    std::map<std::int64_t, double> seen;
    seen[game.frame() - from] = game.prompt().opacity;
    while (game.frame() - from < last) {
      game.step();
      seen[game.frame() - from] = game.prompt().opacity;
    }
    return seen;
  }
};

TEST_F(HintTest, TheRequestArmsThePickAndThePromptBlinksDimFourteenBrightFifteen) {
  ask_for_hint();
  const auto asked = game.frame();
  EXPECT_EQ(game.prompt().HintClick, 1);
  EXPECT_EQ(game.prompt().hintnotused, 1);
  EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Click"});
  const auto seen = watch_prompt(asked, 100);
  for (const auto& [frame, opacity] : seen) {
    double expected = 0;
    // The cycle is 29 frames: P+25 to P+38 dim, P+39 to P+53 bright, and dim again from P+54.
    if (frame >= 25) expected = ((frame - 25) % 29) < 14 ? 0.1 : 0.9;
    EXPECT_EQ(opacity, expected) << "frame P+" << frame;
  }
  // Back to 0 with no pick made, while the blink was still running at P+100.
  EXPECT_EQ(game.prompt().HintClick, 0);
}

TEST_F(HintTest, APickEndsTheBlinkAtItsNextPhase) {
  ask_for_hint();
  const auto asked = game.frame();
  // Inside the first dim phase, whose last frame is P+38.
  game.run_to(asked + 30);
  pick();
  game.run_to(asked + 38);
  EXPECT_EQ(game.prompt().opacity, 0.1) << "keeps its last opacity until the next phase";
  game.step();
  EXPECT_EQ(game.prompt().opacity, 0);
  for (const auto& [frame, opacity] : watch_prompt(asked, 120)) EXPECT_EQ(opacity, 0) << "P+" << frame;
  // The one hint is taken by the pick itself; ending the blink takes no more.
  EXPECT_EQ(game.hint().HintCounter, 99);
}

TEST_F(HintTest, APickBeforeTheFirstBlinkKeepsThePromptHidden) {
  ask_for_hint();
  const auto asked = game.frame();
  game.step(10);
  pick();
  for (const auto& [frame, opacity] : watch_prompt(asked, 80)) EXPECT_EQ(opacity, 0) << "P+" << frame;
}

TEST_F(HintTest, ARequestDuringTheBlinkKeepsItsRhythm) {
  ask_for_hint();
  const auto asked = game.frame();
  game.run_to(asked + 29);  // dim
  // Handled at P+30. A restarted wait would first show the prompt at P+55, but the old rhythm is
  // bright at P+39 and dim at P+54.
  ask_for_hint();
  game.run_to(asked + 39);
  EXPECT_EQ(game.prompt().opacity, 0.9);
  game.run_to(asked + 54);
  EXPECT_EQ(game.prompt().opacity, 0.1);
}

TEST_F(HintTest, ARequestAfterAPickWhileTheFirstWaitRunsStartsAgain) {
  ask_for_hint();
  const auto asked = game.frame();
  game.step(5);
  pick();
  game.step(5);
  // Handled at P+11. The new wait counts from the end of the old one, so the first dim frame is
  // P+50 (25 + 25) and not P+36.
  ask_for_hint();  // the wait still runs: it ends hidden, and the prompt arms again then
  game.run_to(asked + 25);
  EXPECT_EQ(game.prompt().opacity, 0);
  EXPECT_EQ(game.prompt().hintnotused, 1);
  game.run_to(asked + 49);
  EXPECT_EQ(game.prompt().opacity, 0);
  game.step();
  EXPECT_EQ(game.prompt().opacity, 0.1);
}

TEST_F(HintTest, EveryPressRestartsTheStreakAndLightsTheButtonUntilReleased) {
  game.find_items(3);
  EXPECT_EQ(game.controller().localcount, 3);
  game.down(kHint.x, kHint.y);
  game.step();
  EXPECT_EQ(game.controller().localcount, 0);
  EXPECT_EQ(game.hint().frame_index, 1);
  // Still held down: the button stays lit until the release is handled.
  game.step(3);
  EXPECT_EQ(game.hint().frame_index, 1);
  game.up();
  game.step();
  EXPECT_EQ(game.hint().frame_index, 0);
  game.find_items(2);
  // No pick was made since the first request, so the prompt is still armed.
  ask_for_hint();  // armed already: still restarts the streak
  EXPECT_EQ(game.controller().localcount, 0);
  EXPECT_EQ(game.hint().HintCounter, 100) << "asking spends nothing";
}

TEST(HintLamps, GoDarkAsTheLastThreeHintsAreSpent) {
  struct Case {
    double left;
    int lamp1, lamp2, lamp3;
  };
  // Frame 1 is dark. Lamp n goes dark once fewer than n hints are left: with 2 left just lamp 3 is
  // dark, with 1 left lamps 2 and 3. A count below zero looks like zero.
  for (const Case c : {Case{100, 0, 0, 0}, Case{3, 0, 0, 0}, Case{2, 0, 0, 1}, Case{1, 0, 1, 1}, Case{0, 1, 1, 1},
                       Case{-4, 1, 1, 1}}) {
    LevelGame game;
    game.start_level(10);
    // Set after the start, which gives a hundred, and before the step in which the lamps follow
    // it.
    game.hint().HintCounter = c.left;
    game.step();
    EXPECT_EQ(game.world.first("Code_Hint_1_III")->frame_index, c.lamp1) << c.left << " left";
    EXPECT_EQ(game.world.first("Code_Hint_2_III")->frame_index, c.lamp2) << c.left << " left";
    EXPECT_EQ(game.world.first("Code_Hint_3_III")->frame_index, c.lamp3) << c.left << " left";
  }
}

TEST(HintCount, EveryLevelStartsWithAHundred) {
  LevelGame game;
  game.start_level(1);
  game.hint().HintCounter = 40;
  game.world.goto_scene(scenes::level_scene(2));
  game.step();
  // hint() looks the instance up again, so this reads the new level's button and not the one set
  // to 40.
  EXPECT_EQ(game.hint().HintCounter, 100);
}

}  // namespace
