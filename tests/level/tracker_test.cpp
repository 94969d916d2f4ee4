/*
 * Checks what the level's tracker keeps: the shuffled order in which items reach the find-list,
 * the best score and find count over several plays, and the level number the map shows. The draws
 * exist as soon as the level starts, and later finds only walk through them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "level/level_game.h"

namespace {

using testing_support::LevelGame;

TEST(Tracker, DrawsEachItemOnceAndListsThemInTheFindListsOrder) {
  LevelGame game;
  game.start_level(4);
  const auto& draws = game.tracker().random_numbers;
  // Entry 0 is skipped; entries 1 to 40 hold each number from 1 to 40 once.
  std::vector<double> sorted(draws.begin() + 1, draws.end());
  std::sort(sorted.begin(), sorted.end());
  for (int n = 1; n <= 40; ++n) EXPECT_EQ(sorted[static_cast<std::size_t>(n - 1)], n);
  EXPECT_EQ(game.tracker().random_number, 0);

  game.step();
  EXPECT_EQ(game.tracker().random_number, draws[5]) << "before the first find";
  std::vector<double> listed(draws.begin() + 1, draws.begin() + 5);  // what the four slots take
  for (int find = 1; find <= 40; ++find) {
    game.find_items(1);
    // Four slots and 36 finds make up the forty items. Draw 5 shows before the first find but is
    // not listed then; it comes round again at find 36 and stays.
    if (find <= 36) listed.push_back(game.tracker().random_number);
    if (find >= 36) {
      EXPECT_EQ(game.tracker().random_number, draws[5]) << "find " << find;
    }
  }
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, sorted);
}

TEST(Tracker, ADrawCanBeReadForTheFindThatMadeItAtAnyPace) {
  LevelGame game;
  game.start_level(1);
  game.step();
  auto& tracker = game.tracker();
  EXPECT_EQ(tracker.draw_after(7), tracker.random_numbers[6]);
  EXPECT_EQ(tracker.draw_after(41), tracker.random_numbers[40]);
  // The argument runs one ahead of the index, so 41 reads the last entry, 42 wraps to entry 5 and
  // 43 has none left.
  EXPECT_EQ(tracker.draw_after(42), tracker.random_numbers[5]);
  EXPECT_EQ(tracker.draw_after(43), 0);
}

TEST(Tracker, KeepsTheBestOfEveryPlay) {
  LevelGame game;
  game.start_level(2);
  game.step();
  game.find_items(10);
  for (int i = 0; i < 3; ++i) {  // a right press, then two misses
    game.tap(500, 300);
    game.step(6);
  }
  EXPECT_EQ(game.world.score, 2400);
  // Ten finds reached 2500 before two misses took 100 off; the peak is kept, not the final score.
  EXPECT_EQ(game.state.best_score({state::Group::kI, 2}), 2500);
  EXPECT_EQ(game.state.found(2), 10);

  game.world.goto_scene(scenes::level_scene(2));  // played again, worse
  game.step();
  game.find_items(4);
  EXPECT_EQ(game.state.found(2), 10);
  EXPECT_EQ(game.state.best_score({state::Group::kI, 2}), 2500);
}

TEST(Tracker, TheMapShowsTheLevelJustPlayed) {
  struct Case {
    int level;
    // What state.level reads while the level runs; for 6, 9 and 10 it differs from the level's
    // number, which is there once the map is shown.
    double during_play;
  };
  for (const Case c : {Case{3, 3}, Case{6, 2}, Case{9, 1}, Case{10, 2}}) {
    LevelGame game;
    game.start_level(c.level);
    game.step();
    EXPECT_EQ(game.state.level, c.during_play);
    game.tap(46, 50);  // the exit button
    game.step(31);
    EXPECT_EQ(game.world.scene(), scenes::kMap);
    EXPECT_EQ(game.state.level, c.level);
  }
}

}  // namespace
