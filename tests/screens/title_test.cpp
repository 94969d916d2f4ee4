#include <gtest/gtest.h>

#include "scenes/game.h"
#include "screen_support.h"

namespace {

using screens_testing::count_events;
using screens_testing::find;
using screens_testing::tap_on;
using screens_testing::TestGame;

struct DelayedCase {
  const char* button;
  const char* leads_to;
};
// Names the case in test listings, which would otherwise show its bytes.
void PrintTo(const DelayedCase& c, std::ostream* out) { *out << c.button; }

class TitleButtonTest : public ::testing::TestWithParam<DelayedCase> {};

TEST_P(TitleButtonTest, ClicksLightsAndChangesSceneFiveFramesAfterThePress) {
  TestGame game;
  game.start();
  tap_on(game, GetParam().button);
  game.step();  // the press
  EXPECT_EQ(find(game, GetParam().button).frame_index, 1);
  EXPECT_EQ(count_events(game, "sound Click"), 1);
  game.step(4);
  EXPECT_EQ(game.world.scene(), "Main_Screen");
  game.step();
  EXPECT_EQ(game.world.scene(), GetParam().leads_to);
}

TEST_P(TitleButtonTest, ASecondPressRestartsTheWaitAndClicksAgain) {
  TestGame game;
  game.start();
  tap_on(game, GetParam().button);
  game.step(3);
  tap_on(game, GetParam().button);
  game.step(5);  // the second press and four more
  EXPECT_EQ(game.world.scene(), "Main_Screen");
  game.step();
  EXPECT_EQ(game.world.scene(), GetParam().leads_to);
  EXPECT_EQ(count_events(game, "sound Click"), 2);
}

TEST_P(TitleButtonTest, LeavingTheButtonAfterThePressDoesNotStopIt) {
  TestGame game;
  game.start();
  const auto& button = find(game, GetParam().button);
  game.down(button.x, button.y);
  game.step();
  game.move(5, 5);
  game.step();
  EXPECT_EQ(find(game, GetParam().button).frame_index, 0);
  game.up();
  game.step(3);
  EXPECT_EQ(game.world.scene(), "Main_Screen");
  game.step();  // five frames after the press
  EXPECT_EQ(game.world.scene(), GetParam().leads_to);
}

INSTANTIATE_TEST_SUITE_P(PlayAndHelp, TitleButtonTest,
                         ::testing::Values(DelayedCase{"Code_Play_Button", "Level_Map_Screen"},
                                           DelayedCase{"Code_Help_Button", "Help_Screen"}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST(TitleButtons, FollowTheSoundSetting) {
  struct Case {
    double muted;
    int clicks;
    bool leaves;
  };
  // A setting that is neither on nor off (an edited file) lights the button and does nothing.
  for (const Case c : {Case{1, 1, true}, Case{0, 0, true}, Case{0.5, 0, false}}) {
    SCOPED_TRACE(c.muted);
    TestGame game;
    game.platform.ini.values["Options"]["muted"] = c.muted;
    game.start();
    tap_on(game, "Code_Play_Button");
    game.step();
    EXPECT_EQ(find(game, "Code_Play_Button").frame_index, 1);
    game.step(9);
    EXPECT_EQ(count_events(game, "sound Click"), c.clicks);
    EXPECT_EQ(game.world.scene(), c.leaves ? "Level_Map_Screen" : "Main_Screen");
  }
}

TEST(TitleButtons, LightWhileThePointerIsOverThem) {
  TestGame game;
  game.start();
  for (const char* button : {"Code_Play_Button", "Code_Exit_Button"}) {
    const auto& b = find(game, button);
    // Entering without a press: the finger goes down beside it and slides on.
    game.down(b.x + 200, b.y + 10);
    game.step();
    game.move(b.x, b.y);
    game.step();
    EXPECT_EQ(find(game, button).frame_index, 1) << button;
    game.move(b.x + 200, b.y + 10);
    game.step();
    EXPECT_EQ(find(game, button).frame_index, 0) << button;
    game.up();
    game.step();
  }
  EXPECT_EQ(game.world.scene(), "Main_Screen");
}

TEST(SoundSwitch, ShowsTheLoadedSettingOnlyAfter25Frames) {
  TestGame game;
  game.platform.ini.values["Options"]["muted"] = 0;
  game.start();
  game.step(24);
  EXPECT_EQ(find(game, "Code_Sound_Button").frame_index, 0);
  game.step();
  EXPECT_EQ(find(game, "Code_Sound_Button").frame_index, 2);
}

TEST(SoundSwitch, TogglesClicksEveryTimeAndWritesNothing) {
  TestGame game;
  game.start();
  game.step(30);
  tap_on(game, "Code_Sound_Button");
  game.step();
  EXPECT_EQ(game.state.muted, 0);
  EXPECT_EQ(find(game, "Code_Sound_Button").frame_index, 2);
  game.step();  // the finger lifts: leaving shows the setting
  EXPECT_EQ(find(game, "Code_Sound_Button").frame_index, 2);
  tap_on(game, "Code_Sound_Button");
  game.step(2);
  EXPECT_EQ(game.state.muted, 1);
  EXPECT_EQ(find(game, "Code_Sound_Button").frame_index, 0);
  EXPECT_EQ(count_events(game, "sound Click"), 2);
  EXPECT_EQ(game.platform.ini.saves, 0);
}

TEST(SoundSwitch, TakesAnOddSettingAsOnAboveOneHalf) {
  for (const auto& [from, to] : {std::pair{0.7, 0.0}, std::pair{0.3, 1.0}, std::pair{-4.0, 1.0}}) {
    TestGame game;
    game.platform.ini.values["Options"]["muted"] = from;
    game.start();
    game.step(30);
    EXPECT_EQ(find(game, "Code_Sound_Button").frame_index, 0) << from;  // kept under an odd value
    tap_on(game, "Code_Sound_Button");
    game.step();
    EXPECT_EQ(game.state.muted, to) << from;
    EXPECT_EQ(find(game, "Code_Sound_Button").frame_index, to == 1 ? 0 : 2) << from;
  }
}

TEST(ExitButton, EndsTheGameAtOnceKeepingTheSoundSetting) {
  testing_support::RecordingPlatform platform;
  testing_support::BoxAssets assets;
  scenes::Game game(platform, assets);
  game.start();
  auto tap_on = [&](const std::string& type) {
    const engine::Instance* button = game.world().first(type);
    ASSERT_NE(button, nullptr);
    game.world().input().push({engine::TouchEvent::Kind::kDown, 0, {button->x, button->y}});
    game.world().input().push({engine::TouchEvent::Kind::kUp, 0, {}});
  };
  for (int i = 0; i < 30; ++i) game.run_frame();
  tap_on("Code_Sound_Button");
  game.run_frame();
  game.run_frame();
  tap_on("Code_Exit_Button");
  game.run_frame();
  EXPECT_FALSE(game.world().running());
  // Saved once as it ended, with the sound setting changed on the title.
  EXPECT_EQ(platform.ini.saves, 1);
  EXPECT_EQ(platform.ini.saved["Options"]["muted"], 0);
  EXPECT_EQ(std::count(platform.events.begin(), platform.events.end(), "sound Click"), 1);  // the switch's only
}

TEST(TitleScreen, TheBackKeyDoesNothing) {
  TestGame game;
  game.start();
  game.world.input().push_back_key();
  game.step(10);
  EXPECT_EQ(game.world.scene(), "Main_Screen");
  EXPECT_TRUE(game.world.running());
}

}  // namespace
