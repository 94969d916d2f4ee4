#include <gtest/gtest.h>

#include <functional>

#include "board_game.h"

namespace {

using testing_support::BoardGame;

constexpr long kRequest = 20;  // the frame of the hint request, P

// Opacity of a label that was listed at the request, n frames after it while the pick stays
// armed: at rest for 25 frames, then 14 dim and 15 bright in turns, in step with the prompt.
double blinking(long n) {
  if (n < 25) return 1;
  return (n - 25) % 29 < 14 ? 0.1 : 0.9;
}

// Runs to frame `to`, looking at each frame as it ends.
void run_to(BoardGame& game, long to, const std::function<void(long)>& each_frame) {
  while (game.frame() < to) {
    game.step();
    each_frame(game.frame());
  }
}

class LabelBlink : public testing::TestWithParam<int> {};

TEST_P(LabelBlink, BlinksInStepUntilAPickThenRestsAtItsNextTurn) {
  BoardGame game;
  game.start_level(GetParam());
  game.step_to(kRequest - 1);
  game.request_hint();
  const long pick = kRequest + 60;  // in a dim half
  const long rest = kRequest + 68;  // the labels' next turn after it
  const int picked = game.draw(3);
  run_to(game, rest + 30, [&](long f) {
    for (int j = 1; j <= 4; ++j) {
      const double expected = f < rest ? blinking(f - kRequest) : 1;
      ASSERT_EQ(game.label_at(j)->opacity, expected) << "place " << j << " at P+" << f - kRequest;
    }
    if (f + 1 == pick) game.press_place(3);
    // A second request while the labels are dim leaves their rhythm as it was.
    if (f + 1 == kRequest + 30) game.request_hint();
    // The prompt blinks with them.
    ASSERT_EQ(game.prompt().opacity, f < rest ? (f - kRequest < 25 ? 0 : blinking(f - kRequest)) : 0);
  });
  EXPECT_EQ(game.item(picked)->HintUsed, 1);
  EXPECT_EQ(game.hint().HintCounter, 99);
  EXPECT_EQ(game.prompt().HintClick, 0);
  EXPECT_EQ(game.prompt().hintnotused, 0);
  for (int n = 1; n <= state::kItems; ++n) EXPECT_EQ(game.item(n)->HintUsed, n == picked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Groups, LabelBlink, testing::Values(1, 6, 9),
                         [](const auto& info) { return "Level_" + std::to_string(info.param); });

TEST(HintPick, OnlyALabelSpendsAHintAndOnlyWhileThePickIsArmed) {
  BoardGame game;
  game.start_level(4);
  game.step_to(10);
  const int first = game.draw(1);
  game.press_place(1);  // no pick armed
  game.step();
  EXPECT_EQ(game.hint().HintCounter, 100);
  EXPECT_EQ(game.item(first)->HintUsed, 0);

  // Armed, a press on a place that waits for its next label spends nothing.
  game.press_item(first);
  game.step();
  game.request_hint();
  game.step();
  game.press_place(1);
  game.step();
  ASSERT_EQ(game.place_type(1), board::refill_slot_type(game.at));
  EXPECT_EQ(game.hint().HintCounter, 100);
  EXPECT_EQ(game.prompt().hintnotused, 1);

  // A pick spends one hint and ends the pick: a second press spends none.
  game.press_place(2);
  game.step();
  game.press_place(4);
  game.step();
  EXPECT_EQ(game.hint().HintCounter, 99);
  EXPECT_EQ(game.item(game.draw(2))->HintUsed, 1);
  EXPECT_EQ(game.item(game.draw(4))->HintUsed, 0);

  // No count of hints left stops a pick. (The prompt takes the new request up once it is done
  // with the last one.)
  game.hint().HintCounter = 0;
  game.request_hint();
  game.step(30);
  ASSERT_EQ(game.prompt().hintnotused, 1);
  game.press_place(4);
  game.step();
  EXPECT_EQ(game.hint().HintCounter, -1);
  EXPECT_EQ(game.item(game.draw(4))->HintUsed, 1);
}

TEST(HintPick, PickBeforeTheBlinkBeginsKeepsEveryLabelSteady) {
  BoardGame game;
  game.start_level(10);
  game.step_to(kRequest - 1);
  game.request_hint();
  run_to(game, kRequest + 80, [&](long f) {
    if (f + 1 == kRequest + 10) game.press_place(2);
    for (int j = 1; j <= 4; ++j) ASSERT_EQ(game.label_at(j)->opacity, 1) << "place " << j << " at P+" << f - kRequest;
  });
  EXPECT_EQ(game.item(game.draw(2))->HintUsed, 1);
  EXPECT_EQ(game.item(game.draw(2))->scale_x, 1.5);
}

// A label found while it blinks makes way for one that starts at rest and opaque; the others
// blink on in step.
TEST(HintPick, LabelAfterOneFoundMidBlinkStartsAtRest) {
  BoardGame game;
  game.start_level(7);
  game.step_to(kRequest - 1);
  game.request_hint();
  const int found = game.draw(1);
  const long find = kRequest + 30;  // dim
  run_to(game, kRequest + 90, [&](long f) {
    if (f + 1 == find) {
      ASSERT_EQ(game.label_at(1)->opacity, 0.1);
      game.press_item(found);
    }
    if (f >= find + 4) {
      const board::Item_Label* fresh = game.label_at(1);
      ASSERT_NE(fresh, nullptr);
      ASSERT_EQ(fresh->item(), game.draw(6));
      ASSERT_EQ(fresh->opacity, 1) << "at P+" << f - kRequest;
      ASSERT_TRUE(fresh->timers[5].idle() && fresh->timers[6].idle());
    }
    ASSERT_EQ(game.label_at(2)->opacity, blinking(f - kRequest)) << "at P+" << f - kRequest;
  });
  // Still armed: the fresh label, though steady, can be picked.
  game.press_place(1);
  game.step();
  EXPECT_EQ(game.item(game.draw(6))->HintUsed, 1);
}

// A label that comes while the request still stands begins its own blink 25 frames later.
TEST(HintPick, LabelListedWhileTheRequestStandsBlinksOutOfStep) {
  BoardGame game;
  game.start_level(2);
  game.step_to(kRequest - 1);
  game.request_hint();
  const long find = kRequest + 5;
  const long listed = find + 4;
  run_to(game, kRequest + 80, [&](long f) {
    if (f + 1 == find) game.press_item(game.draw(1));
    if (f >= listed) {
      ASSERT_EQ(game.label_at(1)->opacity, blinking(f - listed)) << "at P+" << f - kRequest;
    }
  });
}

}  // namespace
