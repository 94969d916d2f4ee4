/*
 * Checks what closes the help screen: a press that begins while it shows, but neither the finger
 * that opened it nor the back key. The helper leaves that first finger down, so each test decides
 * when it is lifted.
 */
#include <gtest/gtest.h>

#include "screen_support.h"

namespace {

using screens_testing::find;
using screens_testing::tap_on;
using screens_testing::TestGame;

// Opens the help screen with a finger that stays on the help button.
void open_help_holding(TestGame& game) {
  game.start();
  const auto& help = find(game, "Code_Help_Button");
  game.down(help.x, help.y);
  game.step(6);  // the press and the five frames of the click
  ASSERT_EQ(game.world.scene(), "Help_Screen");
}

TEST(HelpScreen, ASlowTapStillShowsIt) {
  TestGame game;
  open_help_holding(game);
  game.step(20);
  EXPECT_EQ(game.world.scene(), "Help_Screen");
  // Lifting the opening finger is not a new press, so the help stays.
  game.up();
  game.step(5);
  EXPECT_EQ(game.world.scene(), "Help_Screen");
}

TEST(HelpScreen, TheFirstNewPressAnywhereGoesBackAtOnce) {
  for (const engine::Point at : {engine::Point{10, 10}, engine::Point{500, 300}, engine::Point{990, 590}}) {
    TestGame game;
    open_help_holding(game);
    // The opening finger has to come up first, with a frame to notice it, or the tap below would
    // not count as new.
    game.up();
    game.step();
    game.tap(at.x, at.y);
    game.step();
    EXPECT_EQ(game.world.scene(), "Main_Screen") << at.x;
  }
}

TEST(HelpScreen, TheBackKeyDoesNothing) {
  TestGame game;
  game.start();
  tap_on(game, "Code_Help_Button");
  game.step(6);
  game.world.input().push_back_key();
  game.step(3);
  EXPECT_EQ(game.world.scene(), "Help_Screen");
}

}  // namespace
