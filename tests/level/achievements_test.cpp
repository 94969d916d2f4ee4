/*
 * Plays level 1 through LevelGame and checks in which frame an achievement flag goes up and at
 * which limit it stays down. Play holds a game that is one frame in, with helpers that time finds
 * and misses. AchievementsTest inherits it for single runs, while the tests that loop over cases
 * build a new Play per case, so that score and flags start afresh.
 */
#include <gtest/gtest.h>

#include <vector>

#include "level/level_game.h"

namespace {

using state::Achievement;
using testing_support::LevelGame;

constexpr int kFramesPerSecond = 30;

// A first play of level 1, one frame in.
struct Play {
  LevelGame game;
  Play() {
    game.start_level(1);
    game.step();
  }
  [[nodiscard]] double flag(Achievement kind) {
    return game.state.achievement(kind, state::Level{state::Group::kI, 1});
  }
  // A find that the controller notices at `seconds` on its clock.
  void find_at(double seconds) {
    // For 2 seconds this runs to frame 59, and the step after the find makes it frame 60.
    game.run_to(static_cast<std::int64_t>(seconds * kFramesPerSecond) - 1);
    game.find_item();
    game.step();
  }
  void miss() {
    game.tap(500, 300);
    game.step(6);
  }
};

struct AchievementsTest : ::testing::Test, Play {};

TEST_F(AchievementsTest, AScoreOf5000CountsInTheFrameItIsReached) {
  game.find_items(19);
  EXPECT_EQ(flag(Achievement::kScore5000), 0);
  // The first 19 finds may have won other flags, so the count is compared with its value here.
  const double won_before = game.state.achievement_count({state::Group::kI, 1});
  game.find_items(1);
  EXPECT_EQ(flag(Achievement::kScore5000), 1);
  EXPECT_EQ(game.state.achievement_count({state::Group::kI, 1}), won_before + 1);
}

TEST_F(AchievementsTest, AThousandPointsInTenSeconds) {
  game.find_item();
  miss();  // right: it follows the find
  miss();  // 200 points now: four more finds are needed
  EXPECT_EQ(game.world.score, 200);
  // A find is worth 250 and the second miss cost 50: 200 + 3 * 250 = 950 falls short, and one more
  // find makes 1200.
  game.find_items(3);
  EXPECT_EQ(flag(Achievement::kScore1000In10), 0);
  game.find_items(1);
  EXPECT_EQ(flag(Achievement::kScore1000In10), 1);
}

TEST(Achievements, AThousandPointsCountUpToTheTenthSecond) {
  // The second time is one frame later, 301 instead of 300, and the same 1000 points then win
  // nothing.
  for (const double last : {10.0, 10.0 + 1.0 / kFramesPerSecond}) {
    Play play;
    for (double t : {2.0, 4.0, 6.0, last}) play.find_at(t);
    EXPECT_EQ(play.game.world.score, 1000);
    EXPECT_EQ(play.flag(Achievement::kScore1000In10), last == 10.0 ? 1 : 0) << "fourth find at " << last;
  }
}

TEST_F(AchievementsTest, TwentyFindsWithoutAHintCountFromTheLatestHintPress) {
  game.find_items(19);
  game.tap(884, 50);  // the hint button
  game.step();
  EXPECT_EQ(game.controller().localcount, 0);
  game.find_items(20);
  // Had the hint press not restarted the count, the 19 earlier finds and one more would have
  // raised the flag by now.
  EXPECT_EQ(flag(Achievement::kNoHint20), 0) << "the streak takes a find at the end of the frame";
  game.step();
  EXPECT_EQ(flag(Achievement::kNoHint20), 1);
}

struct WindowCase {
  std::vector<double> find_seconds;
  Achievement kind;
  bool won;
};

TEST(FindWindows, WinWhenFiveOrTenFindsLieWithinThirtySeconds) {
  std::vector<double> every3;
  std::vector<double> every4;
  for (int i = 0; i < 10; ++i) {
    every3.push_back(2 + 3 * i);
    every4.push_back(4 + 4 * i);
  }
  // The latest five or ten finds decide: 35 - 3 = 32 is too long, but a find at 36 gives 36 - 8 =
  // 28. Ten finds span 27 seconds at every 3 and 36 at every 4.
  const std::vector<WindowCase> cases = {
      {{3, 8, 14, 21, 35}, Achievement::kObjects5In30, false},
      {{3, 8, 14, 21, 35, 36}, Achievement::kObjects5In30, true},
      {{1, 2, 40, 41, 42, 43}, Achievement::kObjects5In30, false},
      {{1, 2, 40, 41, 42, 43, 44}, Achievement::kObjects5In30, true},
      {{1, 2, 3, 4, 31}, Achievement::kObjects5In30, true},  // a span of exactly 30
      {every3, Achievement::kObjects10In30, true},
      {every4, Achievement::kObjects10In30, false},
  };
  for (const WindowCase& c : cases) {
    Play t;
    for (double s : c.find_seconds) t.find_at(s);
    EXPECT_EQ(t.flag(c.kind), 0) << "a find enters the window at the end of its frame";
    t.game.step();
    EXPECT_EQ(t.flag(c.kind), c.won ? 1 : 0) << "last find at " << c.find_seconds.back();
  }
}

// Flags belong to the slot that `level` names during play; any other value raises nothing.
TEST(Achievements, NoneWithoutASlotToAwardThemTo) {
  for (const double level : {0.0, 5.0, 2.5}) {
    Play play;
    play.game.state.level = level;
    play.game.find_items(20);
    // Without this score the missing flags below would prove nothing.
    ASSERT_EQ(play.game.world.score, 5000);
    for (int slot = 1; slot <= state::kSlots; ++slot) {
      const state::Level at{state::Group::kI, slot};
      EXPECT_EQ(play.game.state.achievement(Achievement::kScore5000, at), 0) << "level " << level;
      EXPECT_EQ(play.game.state.achievement_count(at), 0) << "level " << level;
    }
  }
}

}  // namespace
