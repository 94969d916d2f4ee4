#include <gtest/gtest.h>

#include <string>

#include "achievements/banner.h"
#include "board/hidden_item.h"
#include "board/item_label.h"
#include "scenes/scenes.h"
#include "support/test_game.h"

namespace {

using state::Achievement;
using state::Level;

// Presses an item that the find-list names; false while it names none.
bool press_a_listed_item(testing_support::TestGame& game) {
  const auto* label = game.world.first<board::Item_Label>();
  if (label == nullptr) return false;
  bool pressed = false;
  game.world.for_each<board::Hidden_Item>([&](board::Hidden_Item& item) {
    if (!pressed && item.item() == label->item()) {
      game.tap(item.x, item.y);
      pressed = true;
    }
  });
  return pressed;
}

// In every level, four quick finds win 1000 points in 10 seconds, and that level's own banner
// of it, and no other, saves, drops and turns.
TEST(WonInPlay, EveryLevelShowsItsOwnWin) {
  for (int n = 1; n <= state::kPlayableLevels; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    testing_support::TestGame game;
    game.start(scenes::level_scene(n));
    while (game.world.score < 1000 && game.world.scene_frame() < 200) {
      if (press_a_listed_item(game)) game.step();
      game.step();
    }
    ASSERT_EQ(game.world.score, 1000);
    game.step();  // the controller has seen the fourth find
    const Level at = Level::of_number(n);
    for (int other = 1; other <= state::kPlayableLevels; ++other) {
      EXPECT_EQ(game.state.achievement(Achievement::kScore1000In10, Level::of_number(other)), other == n ? 1 : 0);
    }
    const std::string type = achievements::Achievement_Banner::type_name_of(Achievement::kScore1000In10, at);
    const auto* banner = dynamic_cast<const achievements::Achievement_Banner*>(game.world.first(type));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->first, 5);
    game.step(30);
    EXPECT_EQ(banner->frame(), 1);
    EXPECT_EQ(banner->y, banner->ystart - 10);
    EXPECT_EQ(game.platform.ini.saved["Options"]["score1000in10_lvl_" + std::to_string(at.slot) + "_" +
                                                 std::string(state::numeral(at.group))],
              1);
  }
}

}  // namespace
