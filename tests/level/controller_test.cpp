/*
 * Checks how the level controller judges presses, keeps the score and the clock, and draws the
 * score. A press starts a judging that runs five frames later: a find not yet recorded makes it
 * right, otherwise it is a miss that costs up to 50 points. Finds are simulated by find_item,
 * which raises the count and adds 250 points without a real item. The order of finds, taps and
 * steps within a test therefore decides what the judging sees.
 */
#include <gtest/gtest.h>

#include "level/level_game.h"

namespace {

using testing_support::LevelGame;

constexpr double kPictureX = 500;
constexpr double kPictureY = 300;

struct ControllerTest : ::testing::Test {
  LevelGame game;
  void SetUp() override {
    game.start_level(1);
    game.step();
    game.take_sounds();
  }
  // Four finds and a press that follows them: score 1000, recorded by the judging.
  void reach_1000() {
    game.find_items(4);
    press_and_judge(kPictureX, kPictureY);
    game.take_sounds();
  }
  // A press, and the frames up to and including its judging.
  void press_and_judge(double x, double y) {
    game.tap(x, y);
    game.step(6);
  }
};

TEST_F(ControllerTest, JudgesAPressFiveFramesLaterAsAMiss) {
  reach_1000();
  game.down(kPictureX, kPictureY);
  game.step();
  const auto pressed = game.frame();
  // Now at pressed + 3. The move is seen at pressed + 4, one frame before the judging.
  game.step(3);
  game.move(600, 200);  // the judging looks where the pointer is then, not where it went down
  game.step();
  EXPECT_EQ(game.world.count("Code_Wrong"), 0) << "judged before the fifth frame";
  EXPECT_EQ(game.world.score, 1000);
  game.step();
  game.up();
  ASSERT_EQ(game.frame(), pressed + 5);
  // A miss takes 50 from the 1000.
  EXPECT_EQ(game.world.score, 950);
  ASSERT_EQ(game.world.count("Code_Wrong"), 1);
  EXPECT_EQ(game.world.first("Code_Wrong")->x, 600);
  EXPECT_EQ(game.world.first("Code_Wrong")->y, 200);
  EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Wrong"});
}

TEST_F(ControllerTest, APressAfterAFindIsRight) {
  game.tap(kPictureX, kPictureY);
  // Added before the step, so the press and its find fall in the same frame, as when a press hits
  // an item.
  game.find_item();
  game.step(6);
  EXPECT_EQ(game.world.count("Code_Right"), 1);
  EXPECT_EQ(game.world.count("Code_Wrong"), 0);
  EXPECT_EQ(game.world.score, 250);
  EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Right"});
  EXPECT_EQ(game.controller().Old_Score, 250);
}

TEST_F(ControllerTest, JudgesOnlyInsideThePicture) {
  struct Case {
    double y;
    bool judged;
  };
  // The limits are exclusive: 100 and 533 are outside, 101 and 532 inside. A judging is recognised
  // by its one sound, and take_sounds empties the log between cases.
  for (const Case c : {Case{100, false}, Case{101, true}, Case{532, true}, Case{533, false}, Case{20, false}}) {
    press_and_judge(kPictureX, c.y);
    EXPECT_EQ(game.take_sounds().size(), c.judged ? 1U : 0U) << "y " << c.y;
  }
}

TEST_F(ControllerTest, MissesAtZeroCostNothingAndStillShowTheirMark) {
  for (int i = 0; i < 3; ++i) {
    press_and_judge(kPictureX, kPictureY);
  }
  EXPECT_EQ(game.world.score, 0);
  EXPECT_EQ(game.world.count("Code_Wrong"), 3);
  EXPECT_EQ(game.take_sounds(), (std::vector<std::string>{"Wrong", "Wrong", "Wrong"}));
  // At 50 a miss leaves 0, and the next press is right only after a find.
  game.find_item();
  // Records the find at 250. The four misses below bring that to 50, and a fifth to 0.
  press_and_judge(kPictureX, kPictureY);
  for (int i = 0; i < 4; ++i) {
    press_and_judge(kPictureX, kPictureY);
  }
  EXPECT_EQ(game.world.score, 50);
  press_and_judge(kPictureX, kPictureY);
  EXPECT_EQ(game.world.score, 0);
  game.take_sounds();
  press_and_judge(kPictureX, kPictureY);
  EXPECT_EQ(game.take_sounds(), std::vector<std::string>{"Wrong"});
}

TEST_F(ControllerTest, APressDuringAPendingJudgingIsNotJudgedByItself) {
  reach_1000();
  game.tap(kPictureX, kPictureY);
  game.step(3);
  // Pressed at frame 3 of the first press's wait. A judging of its own would come at frame 8,
  // within the ten steps below, and leave a second mark and a score of 900.
  game.tap(700, 400);  // finds nothing: costs nothing
  game.step(10);
  EXPECT_EQ(game.world.count("Code_Wrong"), 1);
  EXPECT_EQ(game.world.score, 950);

  // If the second press finds, the first one's judging is right, with its mark where the pointer now is.
  game.tap(kPictureX, kPictureY);
  game.step(3);
  game.tap(700, 400);
  game.find_item();
  game.step(3);
  ASSERT_EQ(game.world.count("Code_Right"), 1);
  EXPECT_EQ(game.world.first("Code_Right")->x, 700);
  // Long enough for a separate judging of the second press, yet short enough for the new mark to
  // remain. The miss mark from the first half has ended by now, so the sum is 1.
  game.step(10);
  EXPECT_EQ(game.world.count("Code_Right") + game.world.count("Code_Wrong"), 1);
}

TEST_F(ControllerTest, AnUnjudgedFindMakesTheNextJudgingRight) {
  game.tap(kPictureX, 50);  // its judging finds the pointer in the top bar and does nothing
  game.find_item();
  game.step(6);
  EXPECT_EQ(game.world.count("Code_Right") + game.world.count("Code_Wrong"), 0);
  // This press finds nothing itself. It is right because the skipped judging left the earlier find
  // unrecorded.
  press_and_judge(kPictureX, kPictureY);
  EXPECT_EQ(game.world.count("Code_Right"), 1);
}

TEST_F(ControllerTest, NothingIsJudgedWithAnUnknownSoundSetting) {
  game.state.muted = 2;
  press_and_judge(kPictureX, kPictureY);
  EXPECT_EQ(game.world.count("Code_Wrong"), 0);
}

TEST_F(ControllerTest, SilentWithSoundOff) {
  game.state.muted = 0;
  press_and_judge(kPictureX, kPictureY);
  EXPECT_EQ(game.world.count("Code_Wrong"), 1);
  EXPECT_TRUE(game.take_sounds().empty());
}

TEST_F(ControllerTest, MarksGoWhenTheirAnimationEnds) {
  press_and_judge(kPictureX, kPictureY);
  ASSERT_EQ(game.world.count("Code_Wrong"), 1);
  game.step(40);
  EXPECT_EQ(game.world.count("Code_Wrong"), 0);
}

TEST_F(ControllerTest, TheClockAddsAThirtiethEachFrame) {
  game.run_to(300);
  // The clock is a sum of 300 small steps, so it is compared with a tolerance for rounding.
  EXPECT_NEAR(game.controller().seconds, 10, 1e-9);
}

TEST(ScoreDisplay, FiveDigitsAtTheControllerOrAtTheCapturedPlace) {
  struct Case {
    int finds;
    const char* text;
  };
  for (const Case c : {Case{0, "00000"}, Case{1, "00250"}, Case{4, "01000"}, Case{39, "09750"}, Case{40, "10000"}}) {
    LevelGame game;
    game.start_level(2);
    game.step();
    game.find_items(c.finds);
    ASSERT_FALSE(game.texts().empty());
    // Copied, because texts() returns a temporary list that is gone after this line. The score is
    // expected to be the first text drawn in the frame.
    const engine::TextDraw score = game.texts().front();
    EXPECT_EQ(score.text, c.text);
    EXPECT_EQ(score.font, "score");
    EXPECT_EQ(score.colour, engine::kBlack);
    EXPECT_EQ(score.at, (engine::Point{game.controller().x, game.controller().y}));
  }
  LevelGame moved;
  // Set before the level starts. An x of 0 with a y of 150 still counts as captured.
  moved.state.place(state::Place::kScore) = {0, 150};
  moved.start_level(5);
  moved.step();
  EXPECT_EQ(moved.texts().front().at, (engine::Point{0, 150}));
}

}  // namespace
