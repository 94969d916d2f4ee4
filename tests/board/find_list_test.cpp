#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <tuple>
#include <vector>

#include "board/find_slots.h"
#include "board_game.h"

namespace {

using testing_support::BoardGame;
using Order = BoardGame::Order;

std::string level_name(int level) { return "Level_" + std::to_string(level); }

class EveryLevel : public testing::TestWithParam<int> {};

TEST_P(EveryLevel, StartsWithTheLabelsOfTheFirstFourDraws) {
  BoardGame game;
  game.start_level(GetParam());
  const state::Level at = game.at;
  for (long f = 0; f < 4; ++f) {
    for (int j = 1; j <= 4; ++j) ASSERT_EQ(game.place_type(j), board::initial_slot_type(at, j)) << "frame " << f;
    game.step();
  }
  std::set<int> firsts;
  for (int j = 1; j <= 4; ++j) {
    const int item = game.draw(j);
    firsts.insert(item);
    const board::Item_Label* label = game.label_at(j);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->type_name(), board::label_type(at, item));
    // A label of any slot is also the slot-1 label of its item, which its item's find names.
    EXPECT_TRUE(label->is_a(board::label_type({at.group, 1}, item)));
    EXPECT_EQ(label->opacity, 1);
    EXPECT_TRUE(label->timers[5].idle() && label->timers[6].idle());
    // It writes its item's name over its plate.
    const auto& drawn = game.world.canvas().commands();
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                            [&](const engine::DrawCommand& c) {
                              const auto* text = std::get_if<engine::TextDraw>(&c);
                              return text != nullptr && text->text == "Thing " + std::to_string(item) &&
                                     text->at.x == label->x && text->at.y == label->y && text->font == "label";
                            }))
        << "place " << j;
  }
  EXPECT_EQ(firsts.size(), 4U);
  for (int n = 1; n <= state::kItems; ++n) EXPECT_EQ(game.item(n)->L, firsts.count(n)) << "item " << n;
}

// One find, frame by frame: the label gives way in the frame of the find (a frame later when
// it runs before its item), and four frames on its place lists draw 6.
TEST_P(EveryLevel, FirstFindListsDrawSixInItsPlace) {
  for (Order order : {Order::kItemsFirst, Order::kSlotsFirst}) {
    BoardGame game;
    game.start_level(GetParam(), order);
    const state::Level at = game.at;
    const long late = order == Order::kSlotsFirst ? 1 : 0;
    const int found = game.draw(3);
    const int next = game.draw(6);
    game.step_to(9);
    game.press_item(found);
    game.step();
    const long p = game.frame();
    ASSERT_EQ(game.counter().GlobalCount, 7);
    if (late == 1) {
      EXPECT_EQ(game.place_type(3), board::label_type(at, found));
      game.step();
    }
    for (long f = p + late; f < p + late + 4; ++f) {
      ASSERT_EQ(game.place_type(3), board::refill_slot_type(at)) << "frame P+" << f - p;
      EXPECT_EQ(game.item(next)->L, 0);
      game.step();
    }
    EXPECT_EQ(game.place_type(3), board::label_type(at, next));
    EXPECT_EQ(game.item(next)->L, 1);
    EXPECT_EQ(game.tracker().random_numbers[6], next);
  }
}

// The label a slot turns into comes before the frame's presses are handled: its item can be
// found in that very frame.
TEST(FindList, NewLabelsItemCanBeFoundInItsFirstFrame) {
  BoardGame game;
  game.start_level(8);
  game.step_to(3);
  game.press_item(game.draw(4));
  game.step();
  EXPECT_EQ(game.counter().GlobalCount, 7);
  game.step_to(7);
  game.press_item(game.draw(6));
  game.step();
  EXPECT_EQ(game.counter().GlobalCount, 8);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(1, 11),
                         [](const auto& info) { return level_name(info.param); });

struct Replay {
  double x;
  double y;
  bool moves;
};

class LayoutReplay : public testing::TestWithParam<Replay> {};

TEST_P(LayoutReplay, PlaceStandsAtItsCapturedPositionUnlessBothAreZero) {
  BoardGame game;
  const Replay replay = GetParam();
  game.state.place(state::out_place(2)) = {replay.x, replay.y};
  game.start_level(7);
  const engine::Point expected =
      replay.moves ? engine::Point{replay.x, replay.y} : engine::Point{board::kPlaceX[1], board::kPlaceY};
  const engine::Instance* slot = game.world.first(board::initial_slot_type(game.at, 2));
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ((engine::Point{slot->x, slot->y}), expected);
  game.step_to(4);
  const engine::Instance* label = game.world.first(board::label_type(game.at, game.draw(2)));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ((engine::Point{label->x, label->y}), expected);
}

INSTANTIATE_TEST_SUITE_P(Pairs, LayoutReplay,
                         testing::Values(Replay{0, 0, false}, Replay{0, 250, true}, Replay{300, 0, true},
                                         Replay{410, 560, true}));

// A whole level, the finds made as fast as the list allows down to one in every frame: each
// item is listed exactly once, in the order of draws 1 to 4, 6 to 40 and 5, the list never
// shows more than the next four, the last four finds leave empty places, and the level reaches
// its 40th find.
class Pace : public testing::TestWithParam<std::tuple<int, Order>> {};

TEST_P(Pace, ListsEveryDrawOnceInOrder) {
  const auto [gap, order] = GetParam();
  BoardGame game;
  game.start_level(6, order);
  std::vector<int> expected;
  for (int d : {1, 2, 3, 4}) expected.push_back(game.draw(d));
  for (int d = 6; d <= 40; ++d) expected.push_back(game.draw(d));
  expected.push_back(game.draw(5));

  std::size_t found = 0;
  long due = 4;
  int misses = 0;
  game.step_to(due - 1);
  while (found < expected.size() && game.frame() < 400) {
    const bool pressing = game.frame() + 1 >= due;
    if (pressing) game.press_item(expected[found]);
    game.step();
    if (game.counter().GlobalCount == 7 + static_cast<double>(found)) {
      ++found;
      due = game.frame() + gap;
    } else if (pressing) {
      ++misses;
    }
    std::vector<int> shown = game.listed();
    std::sort(shown.begin(), shown.end());
    ASSERT_TRUE(std::adjacent_find(shown.begin(), shown.end()) == shown.end())
        << "a label twice, frame " << game.frame();
    // A label that runs before its item still shows, for the rest of the frame, an item just found.
    const long from = static_cast<long>(found) - (order == Order::kItemsFirst ? 0 : 1);
    for (int item : shown) {
      const long at = std::find(expected.begin(), expected.end(), item) - expected.begin();
      ASSERT_TRUE(at >= from && at < static_cast<long>(found) + 4)
          << "item " << item << " listed out of turn at frame " << game.frame();
    }
  }
  ASSERT_EQ(found, expected.size());
  EXPECT_EQ(game.counter().GlobalCount, 46);
  // With the labels after the items a find can follow in every frame; a label that reacts a
  // frame late delays the next listing by that frame.
  if (order == Order::kItemsFirst || gap >= 5) {
    EXPECT_EQ(misses, 0);
  }
  game.step();
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(game.place_type(j), board::blank_type(game.at.group));
  EXPECT_EQ(game.world.count(board::refill_slot_type(game.at)), 0);
  for (int n = 1; n <= state::kItems; ++n) EXPECT_EQ(game.item(n), nullptr);
}

std::string pace_name(const testing::TestParamInfo<std::tuple<int, Order>>& info) {
  constexpr std::array<const char*, 3> kOrders = {"items_first", "slots_first", "slots_among_items"};
  return "every_" + std::to_string(std::get<0>(info.param)) + "_frames_" +
         kOrders[static_cast<std::size_t>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Gaps, Pace,
                         testing::Combine(testing::Range(1, 6), testing::Values(Order::kItemsFirst, Order::kSlotsFirst,
                                                                                Order::kSlotsAmongItems)),
                         pace_name);

}  // namespace
