/*
 * Checks the exit and sound buttons of a level, and where display objects stand when a level
 * starts. Tests press at display points, step the game frame by frame and read the result from the
 * scene, the instances, the sound log and the save counter. Waits are counted in scene frames from
 * the frame that handled the press, so a test reads frame() right after its press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/level_game.h"

namespace {

using testing_support::LevelGame;

constexpr engine::Point kExit{46, 50};
constexpr engine::Point kSound{121, 50};

struct ButtonsTest : ::testing::Test {
  LevelGame game;
  // The sound log is emptied after the first frame, so a test reads just the sounds of its own
  // presses.
  void SetUp() override {
    game.start_level(5);
    game.step();
    game.take_sounds();
  }
  // The tap takes effect in the step that follows, so on return frame() is the frame of the press.
  void press(engine::Point at) {
    game.tap(at.x, at.y);
    game.step();
  }
};

TEST_F(ButtonsTest, ExitSavesAndLeavesOnceItsClickIsHeard) {
  struct Case {
    // Despite the name, 1 is the setting with sound and 0 the silent one.
    double muted;
    int wait;
    std::vector<std::string> sounds;
  };
  // A sound setting the game never writes still lets the player out, silently.
  for (const Case& c : {Case{1, 30, {"Click"}}, Case{0, 25, {}}, Case{2, 25, {}}}) {
    // Hides the fixture's game, so that the setting is in place before the level starts and no
    // case inherits an earlier one's saves or sounds.
    LevelGame game;
    game.state.muted = c.muted;
    game.start_level(1);
    game.step();
    game.take_sounds();
    const int saves = game.platform.ini.saves;
    game.tap(kExit.x, kExit.y);
    game.step();
    const auto pressed = game.frame();
    // The save comes in the frame of the press, not when the wait ends.
    EXPECT_EQ(game.platform.ini.saves, saves + 1);
    EXPECT_EQ(game.saved("muted"), c.muted);
    EXPECT_EQ(game.world.first("Code_Exit")->frame_index, 1);
    EXPECT_EQ(game.take_sounds(), c.sounds);
    // Stops one frame short of the change: with sound, pressed + 29 is still the level and pressed
    // + 30 is the map.
    game.run_to(pressed + c.wait - 1);
    EXPECT_EQ(game.world.scene(), "Level_1");
    game.step();
    EXPECT_EQ(game.world.scene(), scenes::kMap);
  }
}

TEST_F(ButtonsTest, AnotherExitPressStartsTheWaitAgain) {
  press(kExit);
  // The second press lands 20 frames after the first. The first wait would have ended at second +
  // 10, so still being in the level at second + 29 shows that it was replaced.
  game.step(19);
  const int saves = game.platform.ini.saves;
  press(kExit);
  const auto second = game.frame();
  EXPECT_EQ(game.platform.ini.saves, saves + 1);
  EXPECT_EQ(game.take_sounds(), (std::vector<std::string>{"Click", "Click"}));
  game.run_to(second + 29);
  EXPECT_EQ(game.world.scene(), "Level_5");
  game.step();
  EXPECT_EQ(game.world.scene(), scenes::kMap);
}

TEST_F(ButtonsTest, TheWaitIsChosenAtThePress) {
  press(kExit);
  const auto pressed = game.frame();
  press(kSound);  // sound off now: the wait already running stays
  // A wait chosen again with sound off would have ended at pressed + 25.
  game.run_to(pressed + 29);
  EXPECT_EQ(game.world.scene(), "Level_5");
  game.step();
  EXPECT_EQ(game.world.scene(), scenes::kMap);
}

// A level starts with muted at 1, and the button's frame is the reverse of the setting: 0 shows
// frame 1.
TEST_F(ButtonsTest, TheSoundSwitchClicksBothWaysAndSavesNothing) {
  const int saves = game.platform.ini.saves;
  const engine::Instance& sound = *game.world.first("Code_Sound");
  press(kSound);
  EXPECT_EQ(game.state.muted, 0);
  EXPECT_EQ(sound.frame_index, 1);
  press(kSound);
  EXPECT_EQ(game.state.muted, 1);
  EXPECT_EQ(sound.frame_index, 0);
  EXPECT_EQ(game.take_sounds(), (std::vector<std::string>{"Click", "Click"}));
  EXPECT_EQ(game.platform.ini.saves, saves);
  // Turned off, the exit is silent and quicker; the change reaches the file with its save.
  press(kSound);
  game.take_sounds();
  press(kExit);
  const auto pressed = game.frame();
  EXPECT_TRUE(game.take_sounds().empty());
  // A missing key would read as -1, so 0 proves that the setting was written.
  EXPECT_EQ(game.saved("muted"), 0);
  game.run_to(pressed + 25);
  EXPECT_EQ(game.world.scene(), scenes::kMap);
}

TEST_F(ButtonsTest, TheBackKeyDoesNothingInALevel) {
  game.world.input().push_back_key();
  // Longer than the longest exit wait of 30 frames, so a delayed exit would show too.
  game.step(40);
  EXPECT_EQ(game.world.scene(), "Level_5");
}

TEST(ButtonTypes, TheLastGroupHasItsOwnButtons) {
  struct Case {
    int level;
    const char* exit;
    const char* sound;
  };
  for (const Case& c : {Case{2, "Code_Exit", "Code_Sound"}, Case{6, "Code_Exit", "Code_Sound"},
                        Case{10, "Code_Exit_III", "Code_Sound_III"}}) {
    LevelGame game;
    game.start_level(c.level);
    EXPECT_EQ(game.world.count(c.exit), 1) << c.level;
    EXPECT_EQ(game.world.count(c.sound), 1) << c.level;
  }
}

// The display objects take the places captured in the first level; only (0, 0) leaves one where
// its scene puts it.
TEST(LayoutReplay, DisplayObjectsStandAtTheirCapturedPlaces) {
  struct Case {
    const char* type;
    state::Place place;
    engine::Point in_scene;
  };
  const std::vector<Case> cases = {
      {"Code_Exit_III", state::Place::kExit, {46, 50}},
      {"Code_Sound_III", state::Place::kSound, {121, 50}},
      {"Code_Hint_III", state::Place::kHint, {884, 50}},
      {"Code_Hint_1_III", state::Place::kHintLamp1, {950, 24}},
      {"Code_Hint_2_III", state::Place::kHintLamp2, {950, 50}},
      {"Code_Hint_3_III", state::Place::kHintLamp3, {950, 76}},
      {"Code_Pick_Object_III", state::Place::kPickObject, {500, 505}},
      {"objCounterDown", state::Place::kCountdown, {205, 56}},
  };
  for (const Case& c : cases) {
    // The last two positions have one coordinate at zero, which still counts as captured: {0, 150}
    // must move the object to x 0.
    for (const state::Position saved : {state::Position{0, 0}, state::Position{0, 150}, state::Position{300, 0}}) {
      LevelGame game;
      game.state.place(c.place) = saved;
      game.start_level(9, true);
      const engine::Instance* i = game.world.first(c.type);
      // Ends the test here, because the lines below read through the pointer.
      ASSERT_NE(i, nullptr) << c.type;
      const engine::Point expected = saved.captured() ? engine::Point{saved.x, saved.y} : c.in_scene;
      EXPECT_EQ((engine::Point{i->x, i->y}), expected) << c.type << " saved at " << saved.x << ", " << saved.y;
    }
  }
}

}  // namespace
