/*
 * Plays paths that cross several screens in one running game and checks what one screen leaves
 * behind for the next. Taps on named buttons and counted frames move the game on, and the scene
 * name, the instances in the world and the game state tell where it got to.
 */
#include <gtest/gtest.h>

#include "panels/level_end.h"
#include "screens/screen_support.h"

namespace {

using screens_testing::tap_on;
using screens_testing::TestGame;

void press(TestGame& game, const std::string& button, int frames = 1) {
  tap_on(game, button);
  game.step(frames);
}

// From the title to a timed level 1, through the map.
void play_level_one(TestGame& game) {
  // Six frames, as the scene changes only after the button's click has run; the map's buttons need
  // one.
  press(game, "Code_Play_Button", 6);
  ASSERT_EQ(game.world.scene(), "Level_Map_Screen");
  press(game, "Play_with_Timer");
  ASSERT_EQ(game.world.scene(), "Level_1");
}

TEST(ScreensRun, ALevelEndedByAPanelLeavesTheNextLevelsCountdownRunning) {
  TestGame game;
  game.start();
  play_level_one(game);
  game.step(3);
  EXPECT_TRUE(game.world.exists("objCounterDown"));

  // Putting the panel in by hand ends the level without waiting for its countdown.
  game.world.create<panels::Code_Game_Over>(-500, 281, game.state);
  game.step(2);
  game.tap(500, 300);
  game.step();
  ASSERT_EQ(game.world.scene(), "Level_Map_Screen");
  EXPECT_EQ(game.state.level, 1);  // the map opens on the level just played

  press(game, "Play_with_Timer");
  ASSERT_EQ(game.world.scene(), "Level_1");
  game.step(30);
  EXPECT_TRUE(game.world.exists("objCounterDown"));
  EXPECT_EQ(game.state.over, 0);
}

TEST(ScreensRun, TheMapsBackButtonReturnsToATitleThatStillWorks) {
  TestGame game;
  game.start();
  press(game, "Code_Play_Button", 6);
  press(game, "Code_Map_Exit");
  ASSERT_EQ(game.world.scene(), "Main_Screen");
  press(game, "Code_Help_Button", 6);
  EXPECT_EQ(game.world.scene(), "Help_Screen");
}

}  // namespace
