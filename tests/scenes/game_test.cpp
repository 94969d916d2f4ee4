/*
 * Tests how the game saves its settings and stops its frames when it goes to the background,
 * returns or closes, by counting saves and frames on recording fakes.
 */
#include "scenes/game.h"

#include <gtest/gtest.h>

#include "support/fakes.h"

namespace {

struct Played {
  testing_support::RecordingPlatform platform;
  testing_support::BoxAssets assets;
  // Declared last because members are built in order, and it needs both fakes to exist first.
  scenes::Game game{platform, assets};

  Played() { game.start(); }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) game.run_frame();
  }
};

TEST(Game, GoingToTheBackgroundSavesOnceAndStopsTheFramesUntilItReturns) {
  Played run;
  run.step(3);
  run.game.state().muted = 0;  // changed since the last save
  run.game.to_background();
  run.game.to_background();
  EXPECT_EQ(run.platform.ini.saves, 1);
  EXPECT_EQ(run.platform.ini.saved["Options"]["muted"], 0);
  const auto frame = run.game.world().frame_count();
  run.step(10);
  EXPECT_EQ(run.game.world().frame_count(), frame + 1);  // the one that reports the pause
  run.game.to_foreground();
  run.step(10);
  // The paused frame plus the ten since; the nine that were held back are not made up.
  EXPECT_EQ(run.game.world().frame_count(), frame + 11);
  EXPECT_EQ(run.platform.ini.saves, 1);
}

TEST(Game, ClosingSavesOnceAndEndsIt) {
  Played run;
  run.step(3);
  run.game.close();
  run.game.close();
  run.step(5);
  EXPECT_FALSE(run.game.world().running());
  EXPECT_EQ(run.platform.ini.saves, 1);
  run.game.to_background();
  EXPECT_EQ(run.platform.ini.saves, 1);  // nothing after the end
}

}  // namespace
