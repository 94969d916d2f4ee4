/*
 * Drives the level map through its buttons and checks what it shows and changes. The selected
 * level in the game state decides which picture, stars, lock and counters appear, and they follow
 * that state frame by frame. Tests therefore either put values in the saved game before the map is
 * opened, as the start loads them, or write the state afterwards and run one more frame. The
 * arrows change the selection, the play buttons start a level, and the back button saves and
 * returns to the title.
 */
#include <gtest/gtest.h>

#include "screen_support.h"

namespace {

using screens_testing::count_events;
using screens_testing::find;
using screens_testing::tap_on;
using screens_testing::TestGame;
using screens_testing::texts;

// Starts the game and goes to the level map, there to select `level`.
void open_map(TestGame& game, double level) {
  game.start();
  screens_testing::stub_levels(game);
  tap_on(game, "Code_Play_Button");
  game.step(6);
  ASSERT_EQ(game.world.scene(), "Level_Map_Screen");
  game.state.level = level;
  // The level was set after the map had opened, so one more frame is needed for the displays to
  // follow it.
  game.step();
}

// One frame is enough here, because the map's buttons act in the frame of the press, unlike those
// of the title.
void press(TestGame& game, const std::string& button) {
  tap_on(game, button);
  game.step();
}

class MapTest : public ::testing::Test {
 protected:
  // The leading colons reach the free function; without them the member's own name would hide it.
  // Saved values must be set before this call.
  void open_map(double level = 0) { ::open_map(game, level); }
  void press(const std::string& button) { ::press(game, button); }
  // A key of the saved game, which the start-up loads.
  double& saved(const std::string& key) { return game.platform.ini.values["Options"][key]; }
  [[nodiscard]] double opacity(const std::string& type) const { return find(game, type).opacity; }
  // The three counters as drawn in the last frame.
  [[nodiscard]] std::vector<std::string> counters() const {
    // The map draws no other texts, so all of them are taken, in drawing order: objects found,
    // achievements, best score.
    std::vector<std::string> shown;
    for (const auto& t : texts(game)) shown.push_back(t.text);
    return shown;
  }

  TestGame game;
};

// Next counts down and Previous counts up, so 6 goes to 5 or 7, and the ends wrap: 1 goes to 10,
// and 10 goes to 1. Zero, the value before any choice, steps like level 1. A value that is no
// level, such as 11 or 2.5, stays as it is.
TEST_F(MapTest, TheArrowsStepAndWrap) {
  open_map();
  struct Case {
    double before;
    double after_next;
    double after_previous;
  };
  for (const Case c : {Case{0, 10, 2}, Case{1, 10, 2}, Case{2, 1, 3}, Case{6, 5, 7}, Case{10, 9, 1}, Case{11, 11, 11},
                       Case{2.5, 2.5, 2.5}}) {
    SCOPED_TRACE(c.before);
    game.state.level = c.before;
    press("Level_Map_Next_I");
    EXPECT_EQ(game.state.level, c.after_next);
    game.state.level = c.before;
    press("Level_Map_Previous_I");
    EXPECT_EQ(game.state.level, c.after_previous);
  }
}

// Next steps to the lower number, which is why it belongs on the left.
TEST_F(MapTest, TheNextArrowIsLeftOfThePreviousOne) {
  open_map();
  EXPECT_LT(find(game, "Level_Map_Next_I").x, find(game, "Level_Map_Previous_I").x);
}

// The selection is still 0 here and is shown as level 1.
TEST_F(MapTest, AFirstVisitShowsLevelOneWithoutALock) {
  open_map(0);
  for (int n = 1; n <= 10; ++n) {
    const std::string level = std::to_string(n);
    const double shown = n == 1 ? 1 : 0;
    EXPECT_EQ(opacity("Level_Map_Image_" + level), shown) << n;
    EXPECT_EQ(opacity("Level_" + level + "_Stars"), shown) << n;
    EXPECT_EQ(opacity("Map_" + level), 0) << n;
  }
  EXPECT_EQ(counters(), (std::vector<std::string>{"00/40", "00/10", "00000"}));
  EXPECT_EQ(find(game, "Level_1_Stars").frame_index, 0);
}

TEST_F(MapTest, ALockedLevelShowsItsLockWithEverythingElse) {
  saved("level5objectsfound") = 12;
  open_map(5);
  EXPECT_EQ(opacity("Map_5"), 1);
  EXPECT_EQ(opacity("Level_Map_Image_5"), 1);
  EXPECT_EQ(opacity("Level_5_Stars"), 1);
  EXPECT_EQ(counters(), (std::vector<std::string>{"12/40", "00/10", "00000"}));
  // The lock is read from the state in each frame, so it goes without the map being opened again.
  game.state.unlocked(5) = 1;
  game.step();
  EXPECT_EQ(opacity("Map_5"), 0);
}

TEST_F(MapTest, LevelOneNeverShowsALock) {
  open_map(1);
  EXPECT_EQ(opacity("Map_1"), 0);
}

// The found count goes by the level's own number, while achievements and best score go by group
// and slot: level 6 is slot 2 of group II. If the group were ignored, the 50 of level 2 could show
// up here.
TEST_F(MapTest, CountersReadTheSelectedLevelsSlotAndGroup) {
  saved("level6objectsfound") = 40;
  saved("ach_unlock_lvl_2_II") = 10;
  saved("bestscore_lvl_2_II") = 10000;
  saved("bestscore_lvl_2_I") = 50;  // level 2: the same slot of another group
  open_map(6);
  EXPECT_EQ(counters(), (std::vector<std::string>{"40/40", "10/10", "10000"}));
  for (const auto& t : texts(game)) {
    EXPECT_EQ(t.font, "map_panel");
    EXPECT_EQ(t.colour, engine::kBlack);
    EXPECT_EQ(t.halign, engine::Align::kStart);
  }
}

TEST_F(MapTest, CountersPadWithZeros) {
  struct Case {
    double value;
    const char* found;
    const char* score;
  };
  open_map(1);
  // Padding sets a least width, two digits for the counts and five for the score, and longer
  // values are not cut. For 9.5 the zeros are chosen as for a value above 9, three of them, and
  // then 9 is printed, which gives 0009 rather than 00009.
  for (const Case c :
       {Case{0, "00/40", "00000"}, Case{9, "09/40", "00009"}, Case{10, "10/40", "00010"}, Case{99, "99/40", "00099"},
        Case{100, "100/40", "00100"}, Case{999, "999/40", "00999"}, Case{1000, "1000/40", "01000"},
        Case{9999, "9999/40", "09999"}, Case{123456, "123456/40", "123456"},
        // From an edited file: the zeros follow the value, the fraction is dropped.
        Case{9.5, "9/40", "0009"}}) {
    game.state.found(1) = c.value;
    game.state.achievement_count({state::Group::kI, 1}) = c.value;
    game.state.best_score({state::Group::kI, 1}) = c.value;
    game.step();
    const std::string found = c.found;
    // The same value fills both counts, so the second text is the first with its last two
    // characters changed: 09/40 becomes 09/10.
    EXPECT_EQ(counters(), (std::vector<std::string>{found, found.substr(0, found.size() - 2) + "10", c.score}));
  }
}

TEST_F(MapTest, AHugeValueFromAnEditedFileIsDrawnInFull) {
  open_map(1);
  // This has 309 digits before the point, far more than an integer type holds, so the value must
  // be written out as a double.
  game.state.best_score({state::Group::kI, 1}) = 1e308;
  game.step();
  const std::string score = counters().at(2);
  EXPECT_EQ(score.size(), 309U);
  EXPECT_EQ(score.substr(0, 3), "100");
}

// The highest rating counts, not the number of ratings: level 3 has two of them, 1 and 3, and
// shows frame 3. Level 4 has only the 2 and shows frame 2.
TEST_F(MapTest, StarsShowTheBestRatingRecorded) {
  saved("starsL3of1") = 1;
  saved("starsL3of3") = 1;
  saved("starsL4of2") = 1;
  open_map(3);
  EXPECT_EQ(find(game, "Level_3_Stars").frame_index, 3);
  EXPECT_EQ(find(game, "Level_4_Stars").frame_index, 2);
  EXPECT_EQ(find(game, "Level_5_Stars").frame_index, 0);
}

TEST_F(MapTest, EveryLevelsDisplaysStandWhereLevelOnesDo) {
  open_map();
  for (const char* kind : {"Level_%_Stars", "Level_Map_Image_%", "Map_%", "Level_%_Objects", "Level_%_Score"}) {
    // Puts the level's number in place of the percent sign, so Map_% becomes Map_2.
    auto named = [&](int n) {
      std::string name = kind;
      return name.replace(name.find('%'), 1, std::to_string(n));
    };
    const auto& first = find(game, named(1));
    for (int n = 2; n <= 10; ++n) {
      EXPECT_EQ(find(game, named(n)).x, first.x) << named(n);
      EXPECT_EQ(find(game, named(n)).y, first.y) << named(n);
    }
  }
}

TEST_F(MapTest, AnArrowSwitchesEverythingInTheFrameOfThePress) {
  saved("levelunlock2") = 1;
  saved("level2objectsfound") = 31;
  open_map(1);
  press("Level_Map_Previous_I");
  EXPECT_EQ(opacity("Level_Map_Image_2"), 1);
  EXPECT_EQ(opacity("Level_Map_Image_1"), 0);
  EXPECT_EQ(counters().at(0), "31/40");
  EXPECT_EQ(opacity("Play_with_Timer"), 1);
  // Hidden here means an opacity of 0; the buttons still take presses on a locked level.
  press("Level_Map_Previous_I");  // level 3, locked
  EXPECT_EQ(opacity("Play_with_Timer"), 0);
  EXPECT_EQ(opacity("Play_no_Timer"), 0);
  EXPECT_EQ(opacity("Map_3"), 1);
}

TEST(MapPlayButtons, StartAnOpenLevelWithTheirCountdownChoice) {
  struct Case {
    double selected;
    const char* button;
    const char* scene;
    double timer;
  };
  for (const Case c : {Case{0, "Play_with_Timer", "Level_1", 1}, Case{1, "Play_no_Timer", "Level_1", 0},
                       Case{7, "Play_no_Timer", "Level_7", 0}, Case{10, "Play_with_Timer", "Level_10", 1}}) {
    SCOPED_TRACE(c.scene);
    TestGame game;
    // The unlock keys must be there before the start, which loads them. Level 1 needs none.
    game.platform.ini.values["Options"]["levelunlock7"] = 1;
    game.platform.ini.values["Options"]["levelunlock10"] = 1;
    open_map(game, c.selected);
    EXPECT_EQ(game.state.timer, 1);  // opening the map chooses the countdown
    // Counted after the map has opened, so that only the flush of the play button is measured.
    const int flushes = game.platform.texture_flushes;
    press(game, c.button);
    EXPECT_EQ(game.world.scene(), c.scene);
    EXPECT_EQ(game.state.timer, c.timer);
    EXPECT_EQ(game.platform.texture_flushes, flushes + 1);
    EXPECT_EQ(count_events(game, "sound Click"), 2);  // the title's play button, then this
  }
}

TEST_F(MapTest, APlayButtonOnALockedLevelOnlyFlushesLightsAndClicks) {
  open_map(5);
  // Neither button would set 0.5, so any write to the countdown choice would be noticed.
  game.state.timer = 0.5;
  const int flushes = game.platform.texture_flushes;
  for (const char* button : {"Play_with_Timer", "Play_no_Timer", "Play_with_Timer"}) {
    press(button);
    EXPECT_EQ(find(game, button).frame_index, 1);
  }
  EXPECT_EQ(game.world.scene(), "Level_Map_Screen");
  EXPECT_EQ(game.state.timer, 0.5);
  EXPECT_EQ(game.state.level, 5);
  EXPECT_EQ(game.platform.texture_flushes, flushes + 3);
  // One click from the title's play button and three from the presses above.
  EXPECT_EQ(count_events(game, "sound Click"), 4);
}

TEST_F(MapTest, TheBackButtonSavesEveryTimeAndLeadsToTheTitle) {
  open_map(4);
  game.state.found(4) = 33;
  const int saves = game.platform.ini.saves;
  press("Code_Map_Exit");
  EXPECT_EQ(game.world.scene(), "Main_Screen");
  EXPECT_EQ(game.platform.ini.saves, saves + 1);
  // The value was changed only in the state, so finding it here shows that the save took it from
  // there.
  EXPECT_EQ(game.platform.ini.saved["Options"]["level4objectsfound"], 33);
  EXPECT_EQ(count_events(game, "sound Click"), 2);
  // The title leaves the selection alone.
  tap_on(game, "Code_Play_Button");
  game.step(6);
  game.step();
  EXPECT_EQ(game.state.level, 4);
  EXPECT_EQ(opacity("Level_Map_Image_4"), 1);
}

TEST_F(MapTest, WithTheSoundOffNothingClicksButAllElseWorks) {
  // A value of 0 turns the sound off, and 1 does not.
  saved("muted") = 0;
  open_map(1);
  press("Level_Map_Next_I");
  EXPECT_EQ(game.state.level, 10);
  const int saves = game.platform.ini.saves;
  press("Code_Map_Exit");
  EXPECT_EQ(game.platform.ini.saves, saves + 1);
  EXPECT_EQ(count_events(game, "sound Click"), 0);
}

TEST_F(MapTest, ButtonsShowPointerOverPressedAndRest) {
  open_map(1);
  const auto& next = find(game, "Level_Map_Next_I");
  // The finger goes down beside the button and then slides onto it, which shows frame 2, the
  // pointer over it. Only a press that begins on the button, as at the end, shows frame 1.
  game.down(next.x + 120, next.y);
  game.step();
  game.move(next.x, next.y);
  game.step();
  EXPECT_EQ(find(game, "Level_Map_Next_I").frame_index, 2);
  game.move(next.x + 120, next.y);
  game.step();
  EXPECT_EQ(find(game, "Level_Map_Next_I").frame_index, 0);
  game.up();
  game.step();
  game.down(next.x, next.y);
  game.step();
  EXPECT_EQ(find(game, "Level_Map_Next_I").frame_index, 1);
}

TEST_F(MapTest, TheBackKeyDoesNothing) {
  open_map(3);
  game.world.input().push_back_key();
  game.step(3);
  EXPECT_EQ(game.world.scene(), "Level_Map_Screen");
  // No save at all has happened, so opening the map does not write the file either.
  EXPECT_EQ(game.platform.ini.saves, 0);
}

}  // namespace
