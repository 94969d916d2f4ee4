#include <gtest/gtest.h>

#include "screens/screen_support.h"

namespace {

using screens_testing::find;
using screens_testing::tap_on;
using screens_testing::TestGame;

void go_to_map(TestGame& game) {
  tap_on(game, "Code_Play_Button");
  game.step(6);
  ASSERT_EQ(game.world.scene(), "Level_Map_Screen");
}

void back_to_title(TestGame& game) {
  tap_on(game, "Code_Map_Exit");
  game.step(2);
  ASSERT_EQ(game.world.scene(), "Main_Screen");
}

TEST(StartUp, LoadsTheSavedGameBeforeTheTitleShows) {
  TestGame game;
  auto& options = game.platform.ini.values["Options"];
  options["muted"] = 0;
  options["levelunlock3"] = 1;
  options["bestscore_lvl_2_II"] = 4250;
  game.state.level = 7;  // whatever the state held before the start
  game.state.timer = 1;
  game.state.over = 1;
  game.start();
  EXPECT_EQ(game.state.muted, 0);
  EXPECT_EQ(game.state.unlocked(3), 1);
  EXPECT_EQ(game.state.best_score({state::Group::kII, 2}), 4250);
  EXPECT_EQ(game.state.level, 0);
  EXPECT_EQ(game.state.timer, 0);
  EXPECT_EQ(game.state.over, 0);
  EXPECT_EQ(game.state.play, 1);
}

TEST(StartUp, WithoutAFileTheSoundIsOnAndNothingIsWon) {
  TestGame game;
  game.start();
  EXPECT_EQ(game.state.muted, 1);
  EXPECT_EQ(game.state.unlocked(2), 0);
  EXPECT_EQ(game.state.found(1), 0);
}

TEST(StartUp, SeedsTheShuffleAtRandom) {
  // Two starts at the same clock time must not shuffle alike.
  auto first_draws = [] {
    TestGame game;
    game.start();
    std::vector<int> draws;
    draws.reserve(8);
    for (int i = 0; i < 8; ++i) draws.push_back(game.world.random().below(1000));
    return draws;
  };
  EXPECT_NE(first_draws(), first_draws());
}

TEST(StartUp, LoadsOnceARunSoTheTitleKeepsWhatChangedSince) {
  TestGame game;
  game.start();
  go_to_map(game);
  tap_on(game, "Level_Map_Previous_I");
  game.step(2);
  game.state.found(2) = 12;       // won since, not yet saved
  tap_on(game, "Code_Map_Exit");  // saves, so the file is only reread if loaded again
  game.step(2);
  game.platform.ini.values["Options"]["level2objectsfound"] = 3;
  game.step(30);
  go_to_map(game);
  EXPECT_EQ(game.state.level, 2);
  EXPECT_EQ(game.state.found(2), 12);
  EXPECT_EQ(game.world.count("Global_Variables"), 1);
}

TEST(StartUp, OpeningTheMapClearsTheLevelOverFlag) {
  TestGame game;
  game.start();
  go_to_map(game);
  back_to_title(game);
  game.state.over = 1;  // a level ended with a panel
  go_to_map(game);
  EXPECT_EQ(game.state.over, 0);
  EXPECT_EQ(game.world.count("ADs_Variables_NEVER_DELETE"), 1);
}

}  // namespace
