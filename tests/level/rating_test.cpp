/*
 * Plays levels through LevelGame and checks what the finds lead to: the star rating and its
 * achievements at the fortieth, the opening of the next level at the thirtieth. The tests mix
 * finds, taps and waits, then read the outcome from the world's objects, the state and the saved
 * file. The effects of find_items can be checked straight after the call, while find_item and tap
 * need a step to act, and a tap gets six frames to be judged. A find earns 250 and a counted miss
 * costs 50, so forty flawless finds make 10000.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/level_game.h"

namespace {

using state::Achievement;
using testing_support::LevelGame;

// 9000 frames, five minutes at 30 frames a second. A last find in frame 9000 is still in time, one
// in frame 9001 is not.
constexpr std::int64_t kAtFiveMinutes = 300 * 30;

struct RatingCase {
  const char* name;
  int misses;                  // judged misses, each costing 50, before the last find
  std::int64_t last_find = 0;  // the frame of the last find, if it is held back
  int stars;
  // The two lists name only what a case is about; an achievement in neither goes unchecked.
  std::vector<Achievement> won;
  std::vector<Achievement> not_won;
};

TEST(Rating, AllFortyFoundGiveTwoToFiveStarsAndTheFileHoldsTheResultInThatFrame) {
  using A = Achievement;
  // Scores at the rating are 10000 without a miss, 9950 after one and 10000 - 101 * 50 = 4950
  // after 101. The last case still expects kScore5000, as the score had stood at 9750 before its
  // misses.
  const std::vector<RatingCase> cases = {
      {"fast and flawless",
       0,
       0,
       5,
       {A::kScore10000, A::kNoMistakes, A::kLevelIn5Minutes, A::kFiveStars, A::kNoHint},
       {}},
      {"fast, one miss",
       1,
       0,
       4,
       {A::kScore5000, A::kLevelIn5Minutes},
       {A::kScore10000, A::kNoMistakes, A::kFiveStars}},
      {"flawless in the last frame of five minutes", 0, kAtFiveMinutes, 5, {A::kLevelIn5Minutes}, {}},
      {"flawless a frame later",
       0,
       kAtFiveMinutes + 1,
       3,
       {A::kScore10000, A::kNoMistakes, A::kScore5000},
       {A::kLevelIn5Minutes, A::kFiveStars}},
      {"many misses", 101, 0, 2, {A::kScore5000, A::kLevelIn5Minutes}, {A::kScore10000, A::kFiveStars}},
  };

  for (const RatingCase& c : cases) {
    SCOPED_TRACE(c.name);
    LevelGame game;
    game.start_level(1);
    game.step();
    // The fortieth find is held back because it brings the rating, and the misses have to count
    // before that.
    game.find_items(39);
    game.tap(500, 300);  // right: it follows finds
    game.step(6);
    // The tap above used up the press that the finds make right, so each of these is a miss.
    for (int i = 0; i < c.misses; ++i) {
      game.tap(500, 300);
      game.step(6);
    }
    // Stops one frame short, so that the step after find_item makes the find in frame last_find
    // itself.
    if (c.last_find != 0) game.run_to(c.last_find - 1);
    game.find_item();
    game.step();

    const std::string s = std::to_string(c.stars);
    auto& controller = game.controller();
    // The same 5 is expected at every rating, so it is not the number of stars.
    EXPECT_EQ(controller.gameover, 5);
    EXPECT_EQ(game.world.count("Code_Level_Clear_Stars_" + s + "_I"), 1);
    EXPECT_EQ(game.state.star(1, c.stars), 1);
    for (A kind : c.won) EXPECT_EQ(game.state.achievement(kind, {state::Group::kI, 1}), 1) << state::key_stem(kind);
    for (A kind : c.not_won) EXPECT_EQ(game.state.achievement(kind, {state::Group::kI, 1}), 0) << state::key_stem(kind);
    // The panel saved before the result was copied; the file has all of it by the end of the frame.
    EXPECT_EQ(game.saved("starsL1of" + s), 1);
    EXPECT_EQ(game.saved("level1objectsfound"), 40);
    EXPECT_EQ(game.saved("stars5_lvl_1_I"), c.stars == 5 ? 1 : 0);
    EXPECT_EQ(game.saved("ach_unlock_lvl_1_I"), game.state.achievement_count({state::Group::kI, 1}));

    // Rated once: nothing more comes in the frames after.
    game.step(40);
    EXPECT_EQ(game.world.count("Code_Level_Clear_Stars_" + s + "_I"), 1);
  }
}

TEST(Rating, NoHintNeedsEveryHintLeft) {
  for (double spent : {0.0, 1.0}) {
    LevelGame game;
    game.start_level(2);
    game.step();
    game.hint().HintCounter -= spent;  // what a picked label does
    game.find_items(40);
    EXPECT_EQ(game.state.achievement(Achievement::kNoHint, {state::Group::kI, 2}), spent == 0 ? 1 : 0);
  }
}

TEST(NewLevel, ThirtyFindsOpenTheNextLevelAndTheFileHoldsItInThatFrame) {
  LevelGame game;
  game.start_level(5);
  game.step();
  game.find_items(29);
  EXPECT_EQ(game.world.count("Code_New_Level_II"), 0);
  game.find_items(1);
  EXPECT_EQ(game.world.count("Code_New_Level_II"), 1);
  EXPECT_EQ(game.controller().stars1, 1);
  EXPECT_EQ(game.state.unlocked(6), 1);
  EXPECT_EQ(game.saved("starsL5of1"), 1);
  EXPECT_EQ(game.saved("levelunlock6"), 1);
  EXPECT_EQ(game.saved("level5objectsfound"), 30);
  // Counted after the thirtieth find has saved, so the five finds that follow must add no save of
  // their own.
  const int saves = game.platform.ini.saves;
  game.find_items(5);
  EXPECT_EQ(game.platform.ini.saves, saves) << "the tracker saves once for it";
}

// A first play to the end keeps the star of its thirtieth find beside that of its rating.
TEST(NewLevel, AFirstPlayToTheEndKeepsBothStarFlags) {
  LevelGame game;
  game.start_level(9);
  game.step();
  game.press_listed_items(40);
  EXPECT_EQ(game.world.count("Code_Level_Clear_Stars_5_III"), 1);
  for (int s : {1, 5}) {
    EXPECT_EQ(game.state.star(9, s), 1) << s;
    EXPECT_EQ(game.saved("starsL9of" + std::to_string(s)), 1) << s;
  }
  for (int s : {2, 3, 4}) EXPECT_EQ(game.state.star(9, s), 0) << s;
}

TEST(NewLevel, ThePressThatClosesThePanelIsJudged) {
  LevelGame game;
  game.start_level(1);
  game.step();
  game.find_items(29);
  game.tap(500, 300);
  game.find_item();  // the 30th, found by this press
  game.step(6);
  ASSERT_EQ(game.world.count("Code_New_Level_I"), 1);
  EXPECT_EQ(game.world.count("Code_Right"), 1);
  game.tap(500, 300);
  game.step(6);
  EXPECT_EQ(game.world.count("Code_New_Level_I"), 0);
  EXPECT_EQ(game.world.count("Code_Wrong"), 1);
  // 30 * 250 = 7500, less 50: the press that closes the panel follows no new find and is charged
  // as a miss.
  EXPECT_EQ(game.world.score, 7450);
}

TEST(NewLevel, NotWhenTheNextLevelIsOpenNorInTheLastLevel) {
  for (int level : {3, 10}) {
    LevelGame game;
    // Level 3 gets level 4 opened beforehand. Level 10 has no next level, so the index stays at
    // 10.
    game.state.unlocked(level + 1 <= 10 ? level + 1 : 10) = 1;
    game.start_level(level);
    game.step();
    // Already 1 after the first frame, before there is a find, which is why the thirtieth brings
    // neither panel nor star.
    EXPECT_EQ(game.controller().newlevel, 1) << "level " << level;
    game.find_items(35);
    EXPECT_EQ(game.world.count("Code_New_Level_I") + game.world.count("Code_New_Level_III"), 0);
    EXPECT_EQ(game.controller().stars1, 0);
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(game.state.star(level, s), 0);
    EXPECT_EQ(game.state.found(level), 35);
  }
}

}  // namespace

namespace {

TEST(Rating, TheWindowsAndTheStreakTakeTheLastFindAFrameAfterTheRating) {
  LevelGame game;
  game.start_level(1);
  game.step();
  game.find_items(20);
  game.tap(884, 50);  // the hint button
  game.step();
  game.find_items(20);
  EXPECT_EQ(game.world.count("Code_Level_Clear_Stars_5_I"), 1);
  // The hint comes right after the first twenty finds, and they have not won this. The second
  // twenty have, but their last find counts only in the next frame, when the rating panel is
  // already up.
  EXPECT_EQ(game.state.achievement(Achievement::kNoHint20, {state::Group::kI, 1}), 0);
  game.step();
  EXPECT_EQ(game.state.achievement(Achievement::kNoHint20, {state::Group::kI, 1}), 1);
  game.tap(500, 300);  // from then on a press leads to the map
  game.step();
  EXPECT_EQ(game.world.scene(), scenes::kMap);
}

TEST(Rating, MissesBeforeTheFirstFindCostNothing) {
  LevelGame game;
  game.start_level(1);
  game.step();
  // Had these three counted, the score would end at 9850 and the fifth star would be lost.
  for (int i = 0; i < 3; ++i) {
    game.tap(500, 300);
    game.step(6);
  }
  EXPECT_EQ(game.world.count("Code_Wrong"), 3);
  game.find_items(40);
  EXPECT_EQ(game.world.count("Code_Level_Clear_Stars_5_I"), 1);
}

TEST(Rating, ALevelClearedInTheFrameTheTimeRunsOutIsCleared) {
  LevelGame game;
  game.start_level(2, true);
  game.step();
  game.find_items(39);
  // The find then falls in frame 7200, four minutes at 30 frames a second, the same frame in which
  // the time is up. The rating must win, and the countdown must be gone.
  game.run_to(240 * 30 - 1);
  game.find_item();
  game.step();
  EXPECT_EQ(game.world.count("Code_Level_Clear_Stars_5_I"), 1);
  EXPECT_EQ(game.world.count("Code_Game_Over"), 0);
  EXPECT_EQ(game.world.count("objCounterDown"), 0);
}

}  // namespace
