#include "board/hidden_item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board_game.h"

namespace {

using testing_support::BoardGame;
using testing_support::grid_position;

constexpr long kListed = 4;  // the frame in which the first four labels appear

TEST(HiddenItem, FoundOnlyOnceListedAndGoneTheFrameAfter) {
  BoardGame game;
  game.start_level(1);
  const int first = game.draw(1);
  const int unlisted = game.draw(5);

  // Before the labels come, and later for an item not on the list, a press finds nothing.
  game.step_to(kListed - 2);
  game.press_item(first);
  game.step();
  EXPECT_EQ(game.counter().GlobalCount, 6);
  game.press_item(unlisted);
  game.step();
  EXPECT_EQ(game.counter().GlobalCount, 6);
  EXPECT_EQ(game.world.score, 0);
  EXPECT_EQ(game.item(first)->L, 1);
  EXPECT_EQ(game.item(unlisted)->L, 0);

  game.press_item(first);
  game.step();
  EXPECT_EQ(game.world.score, 250);
  EXPECT_EQ(game.counter().GlobalCount, 7);
  EXPECT_EQ(game.counter().animationplaying, 1);  // held for the rest of the frame of the find
  ASSERT_NE(game.item(first), nullptr);           // and still drawn in it
  EXPECT_EQ(game.item(first)->L, 0);

  // Whatever holds the lock by then, the item's removal frees it.
  game.counter().animationplaying = 5;
  game.step();
  EXPECT_EQ(game.item(first), nullptr);
  EXPECT_EQ(game.counter().animationplaying, 0);
  EXPECT_EQ(game.world.score, 250);
}

TEST(HiddenItem, HeldLockOrSecondFingerKeepsItListed) {
  BoardGame game;
  game.start_level(5);
  const int first = game.draw(1);
  game.step_to(kListed);
  game.counter().animationplaying = 1;  // a pinch has just begun
  game.press_item(first);
  game.step();
  EXPECT_EQ(game.counter().GlobalCount, 6);
  EXPECT_EQ(game.item(first)->L, 1);

  game.counter().animationplaying = 0;
  // Only the first finger finds things; a second one begins a pinch.
  game.down(game.item(first)->x, game.item(first)->y, 1);
  game.step();
  EXPECT_EQ(game.counter().GlobalCount, 6);
  game.up(1);
  game.step(20);

  game.press_item(first);
  game.step();
  EXPECT_EQ(game.counter().GlobalCount, 7);
}

TEST(HiddenItem, OnePressFindsOnlyTheFirstOfOverlappingItems) {
  BoardGame game;
  // Every item on one spot: a press finds the first listed one in creation order, item number
  // order here, and the others stay listed for later presses.
  for (auto& [section, keys] : game.assets.data["levels/Level_9.ini"]) {
    if (section == "level") continue;
    keys["x"] = "500";
    keys["y"] = "300";
  }
  game.start_level(9);
  std::vector<int> first_four = {game.draw(1), game.draw(2), game.draw(3), game.draw(4)};
  std::sort(first_four.begin(), first_four.end());
  game.step_to(kListed - 1);
  for (std::size_t n = 0; n < first_four.size(); ++n) {
    game.tap(500, 300);
    game.step();
    EXPECT_EQ(game.counter().GlobalCount, 7 + static_cast<double>(n));
    EXPECT_EQ(game.item(first_four[n])->L, 0);
    if (n + 1 < first_four.size()) {
      EXPECT_EQ(game.item(first_four[n + 1])->L, 1);
    }
  }
}

// The hint flash, frame by frame from the frame Q of the pick: enlarged at once, untinted for
// 15 frames, then red and untinted in turns; the red half is 14 frames in groups I and II and
// 15 in group III. Fully opaque throughout.
struct FlashCase {
  int level;
  int red_frames;
};

class HintFlash : public testing::TestWithParam<FlashCase> {};

TEST_P(HintFlash, TurnsRedAndBackInItsGroupsRhythm) {
  BoardGame game;
  game.start_level(GetParam().level);
  const int picked = game.draw(2);
  game.step_to(10);
  game.request_hint();
  game.step();
  game.press_place(2);
  game.step();
  const long q = game.frame();
  board::Hidden_Item& item = *game.item(picked);
  ASSERT_EQ(item.HintUsed, 1);

  long next_change = q + 15;
  bool red = false;
  for (long f = q; f < q + 120; ++f) {
    if (f == next_change) {
      red = !red;
      next_change += red ? GetParam().red_frames : 15;
    }
    ASSERT_EQ(item.tint, red ? engine::kRed : engine::kWhite) << "frame Q+" << f - q;
    ASSERT_EQ(item.opacity, 1) << "frame Q+" << f - q;
    ASSERT_EQ(item.scale_x, 1.5);
    ASSERT_EQ(item.scale_y, 1.5);
    game.step();
  }

  // The enlarged item is found over its enlarged area, and the flash ends with it.
  const engine::Point centre = grid_position(picked);
  game.tap(centre.x + 44, centre.y - 44);
  game.step();
  EXPECT_EQ(game.counter().GlobalCount, 7);
  game.step();
  EXPECT_EQ(game.item(picked), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Groups, HintFlash, testing::Values(FlashCase{2, 14}, FlashCase{7, 14}, FlashCase{10, 15}),
                         [](const auto& info) { return "Level_" + std::to_string(info.param.level); });

TEST(HiddenItem, UnflaggedItemIsNotFoundBesideItsBox) {
  BoardGame game;
  game.start_level(3);
  const int first = game.draw(1);
  game.step_to(kListed);
  const engine::Point centre = grid_position(first);
  game.tap(centre.x + 44, centre.y - 44);
  game.step();
  EXPECT_EQ(game.counter().GlobalCount, 6);
  EXPECT_EQ(game.item(first)->scale_x, 1);
}

}  // namespace
