/*
 * Tests the title's button that opens the maker's store pages: from which frame a release counts,
 * which links it opens and in what order, and that touching it leaves its look alone. SetUp brings
 * up the title and finds the button; the tests press it at its own position and read the opened
 * links back from the platform's event log.
 */
#include "promo/more_apps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "promo/build_settings.h"
#include "screens/scene_names.h"
#include "support/test_game.h"

namespace {

class MoreAppsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.assets.set_box("Code_More_Apps", 200, 64, 4);
    game.start();
    ASSERT_EQ(game.world.scene(), screens::kMainScreen);
    button = game.world.first("Code_More_Apps");
    ASSERT_NE(button, nullptr);
  }
  // A finger down on the button in the next frame and up again in the frame after.
  void press_and_release() {
    game.down(button->x, button->y);
    game.step();
    game.up();
    game.step();
  }
  std::vector<std::string> links() const {
    std::vector<std::string> found;
    for (const std::string& e : game.platform.events) {
      // Only entries that begin with the prefix count, and its five characters are cut off. The
      // order of opening is kept.
      if (e.rfind("link ", 0) == 0) found.push_back(e.substr(5));
    }
    return found;
  }

  testing_support::TestGame game;
  const engine::Instance* button = nullptr;
};

TEST_F(MoreAppsTest, TheStoreLinksAreTheMakersPages) {
  EXPECT_EQ(promo::android_store_link(), "market://search?q=pub:Tamrivel");
  // The package, like the host and id below, is taken from the game's own functions, so this pins
  // how the links are put together and not those values.
  EXPECT_EQ(promo::amazon_store_link(), "amzn://apps/android?p=" + promo::amazon_package() + "&showAll=1");
  EXPECT_EQ(promo::ios_store_link(),
            "itms-apps://" + promo::ios_store_host() + "/us/developer/quellborn/id" + promo::ios_developer_id());
}

TEST_F(MoreAppsTest, AReleaseInItsFourthFrameOpensNothingThenOrLater) {
  game.step(2);
  press_and_release();
  ASSERT_EQ(game.world.frame_count(), 4);
  game.step(20);
  EXPECT_TRUE(links().empty());
}

TEST_F(MoreAppsTest, AReleaseInItsFifthFrameOpensTheStore) {
  // The finger goes down in frame 4 and up in frame 5: the frame of the release decides, not that
  // of the press.
  game.step(3);
  press_and_release();
  ASSERT_EQ(game.world.frame_count(), 5);
  EXPECT_EQ(links(), std::vector<std::string>{promo::android_store_link()});
}

TEST_F(MoreAppsTest, EveryReleaseOpensEachSelectedStoreInTurn) {
  struct Case {
    double play, amazon, ios;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {1, 0, 0, {promo::android_store_link()}},  // what the game selects
      {0, 0, 0, {}},
      {0, 1, 0, {promo::amazon_store_link()}},
      {0, 0, 1, {promo::ios_store_link()}},
      {1, 0, 1, {promo::android_store_link(), promo::ios_store_link()}},
      {1, 1, 1, {promo::android_store_link(), promo::amazon_store_link(), promo::ios_store_link()}},
  };
  game.step(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.play) + " " + std::to_string(c.amazon) + " " + std::to_string(c.ios));
    game.state.play = c.play;
    game.state.amazon = c.amazon;
    game.state.ios = c.ios;
    game.platform.events.clear();
    press_and_release();
    press_and_release();  // no lock between two releases
    std::vector<std::string> twice = c.expected;
    // Both releases must give the full list in order: with play and ios set, that is Android, iOS,
    // Android, iOS.
    twice.insert(twice.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(links(), twice);
  }
}

TEST_F(MoreAppsTest, ShowsNoLitOrPressedLookOnlyItsOwnSlowTurn) {
  for (int frame = 1; frame <= 100; ++frame) {
    if (frame == 30) game.down(button->x, button->y);  // onto it, held, then away and up
    if (frame == 50) game.move(button->x + 300, button->y);
    if (frame == 60) game.up();
    game.step();
    // Whole-number division: 0 up to frame 39, 1 from 40, 2 from 80. A pressed look would break
    // this between frames 30 and 60.
    EXPECT_EQ(button->frame(), frame / 40) << "frame " << frame;
  }
}

}  // namespace
