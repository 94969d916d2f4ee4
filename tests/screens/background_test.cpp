/*
 * Checks which picture a screen draws behind everything else, and at what moments the presence of
 * its file counts. The tests add and erase names in the platform's file table, run frames and read
 * the drawing commands of the last frame.
 */
#include <gtest/gtest.h>

#include "screen_support.h"

namespace {

using screens_testing::images;
using screens_testing::tap_on;
using screens_testing::TestGame;

TEST(Backgrounds, EachScreenDrawsItsOwnPictureFirstAtTheTopLeft) {
  struct Case {
    const char* scene;
    const char* file;
  };
  for (const Case c : {Case{"Main_Screen", "Main_Screen_BG.jpg"}, Case{"Help_Screen", "Help_Screen_BG.jpg"},
                       Case{"Level_Map_Screen", "Level_Map_BG.jpg"}}) {
    TestGame game;
    // All three files are present in every case, so a screen that drew another's picture, or more
    // than its own, would fail.
    for (const char* file : {"Main_Screen_BG.jpg", "Help_Screen_BG.jpg", "Level_Map_BG.jpg"}) {
      game.platform.files[file] = true;
    }
    game.start(c.scene);
    game.step();
    ASSERT_FALSE(game.world.canvas().commands().empty()) << c.scene;
    // Later commands draw over earlier ones, so the background has to be the first.
    EXPECT_EQ(game.world.canvas().commands().front(), engine::DrawCommand(engine::ImageDraw{c.file, {0, 0}}))
        << c.scene;
    EXPECT_EQ(images(game).size(), 1U) << c.scene;
  }
}

TEST(Backgrounds, AMissingFileDrawsNothing) {
  TestGame game;
  game.start();
  game.step();
  EXPECT_TRUE(images(game).empty());
}

TEST(Backgrounds, AreLookedForOnlyWhenTheSceneStarts) {
  TestGame game;
  game.platform.files["Main_Screen_BG.jpg"] = true;
  game.start();
  game.step();
  EXPECT_EQ(images(game).size(), 1U);
  game.platform.files.erase("Main_Screen_BG.jpg");  // taken away while shown
  game.step();
  EXPECT_TRUE(images(game).empty());

  game.platform.files.erase("Help_Screen_BG.jpg");
  tap_on(game, "Code_Help_Button");
  game.step(6);
  game.platform.files["Help_Screen_BG.jpg"] = true;  // added while the help shows
  game.step();
  EXPECT_TRUE(images(game).empty());
  game.platform.files["Main_Screen_BG.jpg"] = true;
  // A press leaves the help, and the title starts anew, which is when its file is looked for
  // again.
  game.tap(500, 300);
  game.step(2);
  ASSERT_EQ(game.world.scene(), "Main_Screen");
  EXPECT_EQ(images(game).size(), 1U);  // the title's, found again on this visit
}

}  // namespace
