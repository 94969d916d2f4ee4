#include "achievements/banner.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "level/global_counter.h"
#include "scenes/scenes.h"
#include "support/test_game.h"

namespace {

using state::Achievement;
using state::Level;

// How far below its start y a banner whose flag is 1 at the start of its level is drawn in scene
// frames 1 to 24; from frame 25 on it rests.
constexpr std::array<double, 24> kDrop = {0,  0,  0,   0,  0,  10, 20, 30, 40, 50, 60, 70,
                                          80, 90, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
constexpr int kSaveFrame = 6;
constexpr int kTurnFrame = 16;
constexpr int kLayoutWriteFrame = 25;

class BannerTest : public ::testing::Test {
 protected:
  void SetUp() override { game.start(); }

  void enter(int level) {
    game.world.goto_scene(scenes::level_scene(level));
    game.step();  // the frame that asks for the change ends with the level's frame 0
    ASSERT_EQ(game.world.scene(), scenes::level_scene(level));
    ASSERT_EQ(game.world.scene_frame(), 0);
  }

  // Where the last frame drew the banner of that kind, and with which frame of its picture.
  struct Drawn {
    double x;
    double y;
    int frame;
  };
  std::optional<Drawn> drawn(Achievement kind) const {
    for (const auto& command : game.world.canvas().commands()) {
      const auto* draw = std::get_if<engine::SpriteDraw>(&command);
      if (draw == nullptr) continue;
      for (state::Group group : {state::Group::kI, state::Group::kII, state::Group::kIII}) {
        if (draw->sprite->name == achievements::Achievement_Banner::sprite_of(kind, group)) {
          return Drawn{draw->at.x, draw->at.y, draw->frame};
        }
      }
    }
    return std::nullopt;
  }
  const engine::Instance* banner(Achievement kind, Level at) const {
    return game.world.first(achievements::Achievement_Banner::type_name_of(kind, at));
  }
  int saves() const { return game.platform.ini.saves; }

  testing_support::TestGame game;
};

struct TimelineCase {
  Achievement kind;
  int level;
  double rest;  // below the start y: 0 at it, -10 above it
};

TEST_F(BannerTest, WonBannerWaitsSavesDropsTurnsAndRestsFrameByFrame) {
  const std::vector<TimelineCase> cases = {
      {Achievement::kScore5000, 1, 0},         {Achievement::kScore10000, 1, 0},
      {Achievement::kNoMistakes, 1, 0},        {Achievement::kNoHint, 1, -10},
      {Achievement::kLevelIn5Minutes, 1, -10}, {Achievement::kObjects5In30, 1, -10},
      {Achievement::kObjects10In30, 1, -10},   {Achievement::kScore1000In10, 1, -10},
      {Achievement::kNoHint20, 1, -10},        {Achievement::kFiveStars, 1, -10},
      {Achievement::kScore5000, 7, 0},         {Achievement::kScore10000, 10, 0},
      {Achievement::kNoMistakes, 3, 0},        {Achievement::kNoMistakes, 6, -10},
      {Achievement::kNoMistakes, 9, 0},        {Achievement::kLevelIn5Minutes, 5, -10},
      {Achievement::kFiveStars, 10, -10},      {Achievement::kNoHint20, 8, -10},
  };
  for (const TimelineCase& c : cases) {
    const Level at = Level::of_number(c.level);
    SCOPED_TRACE(achievements::Achievement_Banner::type_name_of(c.kind, at));
    game.state = {};
    game.state.place(state::banner_place(c.kind)) = {420, 46};  // where level 1 put it
    game.state.achievement(c.kind, at) = 1;
    game.platform.ini.saves = 0;
    enter(c.level);
    const engine::Instance* b = banner(c.kind, at);
    ASSERT_NE(b, nullptr);
    const double start_x = b->x;
    const double start_y = b->y;
    for (int frame = 1; frame <= 40; ++frame) {
      game.step();
      SCOPED_TRACE("scene frame " + std::to_string(frame));
      const auto d = drawn(c.kind);
      ASSERT_TRUE(d.has_value());
      const double below = frame <= 24 ? kDrop[static_cast<std::size_t>(frame - 1)] : c.rest;
      EXPECT_EQ(d->y, start_y + below);
      EXPECT_EQ(d->x, start_x);
      EXPECT_EQ(d->frame, frame < kTurnFrame ? 0 : 1);
      // Level 1 also writes its layout, in frame 25.
      const int layout_writes = c.level == 1 && frame >= kLayoutWriteFrame ? 1 : 0;
      EXPECT_EQ(saves(), (frame < kSaveFrame ? 0 : 1) + layout_writes);
      EXPECT_EQ(b->opacity, 1);
    }
    EXPECT_EQ(game.state.achievement(c.kind, at), 1);
    EXPECT_EQ(game.state.achievement_count(at), 0);  // a banner counts nothing
  }
}

TEST_F(BannerTest, PlaysAgainAtEveryStartOfItsLevel) {
  const Level at = Level::of_number(4);
  game.state.achievement(Achievement::kObjects5In30, at) = 1;
  game.state.place(state::banner_place(Achievement::kObjects5In30)) = {600, 50};

  // Left while it waits: no save, no drop.
  enter(4);
  game.step(4);
  enter(2);
  game.step(10);
  EXPECT_EQ(saves(), 0);

  // Left while it rises: it goes with the scene.
  enter(4);
  game.step(20);
  EXPECT_EQ(saves(), 1);
  EXPECT_EQ(drawn(Achievement::kObjects5In30)->frame, 1);
  enter(4);
  game.step(1);
  EXPECT_EQ(drawn(Achievement::kObjects5In30)->y, 50);
  EXPECT_EQ(drawn(Achievement::kObjects5In30)->frame, 0);

  // And again in full, save and all.
  game.step(kSaveFrame - 2);
  EXPECT_EQ(saves(), 1);
  game.step();
  EXPECT_EQ(saves(), 2);
  EXPECT_EQ(game.platform.ini.saved["Options"]["object5in30_lvl_4_I"], 1);
  game.step(100);
  EXPECT_EQ(saves(), 2);
  EXPECT_EQ(drawn(Achievement::kObjects5In30)->y, 40);
}

TEST_F(BannerTest, WonInPlayTheBannerStartsInTheFrameTheControllerRaisesItsFlag) {
  // Level 5: the controller stands before the banners, so the banner sees the flag at once.
  const Level at = Level::of_number(5);
  game.state.place(state::banner_place(Achievement::kScore5000)) = {340, 46};
  enter(5);
  game.step(10);
  auto* controller = game.world.first<level::Global_Counter>();
  ASSERT_NE(controller, nullptr);
  std::int64_t raised = 0;
  for (int find = 1; find <= 20; ++find) {
    controller->GlobalCount += 1;  // what a found item does
    game.world.score += 250;
    game.step();
    if (raised == 0 && game.state.achievement(Achievement::kScore5000, at) == 1) raised = game.world.scene_frame();
  }
  ASSERT_NE(raised, 0);
  EXPECT_EQ(game.world.score, 5000);
  const std::int64_t s = raised;  // S
  EXPECT_FALSE(banner(Achievement::kScore5000, at)->timers[0].idle());
  // Other banners of the level save too, but the first save that holds this flag is its own.
  while (game.world.scene_frame() < s + 4) game.step();
  EXPECT_NE(game.platform.ini.saved["Options"]["codescore5000_lvl_1_II"], 1);
  game.step();
  EXPECT_EQ(game.platform.ini.saved["Options"]["codescore5000_lvl_1_II"], 1);
  EXPECT_EQ(drawn(Achievement::kScore5000)->y, 56);
  while (game.world.scene_frame() < s + 14) game.step();
  EXPECT_EQ(drawn(Achievement::kScore5000)->y, 146);
  EXPECT_EQ(drawn(Achievement::kScore5000)->frame, 0);
  game.step();
  EXPECT_EQ(drawn(Achievement::kScore5000)->frame, 1);
  while (game.world.scene_frame() < s + 200) game.step();  // the flag stays 1: it never drops twice
  EXPECT_EQ(drawn(Achievement::kScore5000)->y, 46);
  EXPECT_EQ(drawn(Achievement::kScore5000)->frame, 1);
}

TEST_F(BannerTest, ADroppingBannerIsDrawnOverThePictureAndPressesPassThroughIt) {
  game.state.achievement(Achievement::kFiveStars, Level::of_number(1)) = 1;
  game.platform.files["Level_1_BG.jpg"] = true;
  enter(1);
  game.step(14);  // at its lowest, over the picture
  const auto& commands = game.world.canvas().commands();
  std::size_t picture = commands.size();
  std::size_t banner_at = commands.size();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (std::holds_alternative<engine::ImageDraw>(commands[i])) picture = i;
    const auto* draw = std::get_if<engine::SpriteDraw>(&commands[i]);
    if (draw != nullptr && draw->sprite->name == "Banner_5_Stars") banner_at = i;
  }
  ASSERT_LT(picture, commands.size());
  ASSERT_LT(banner_at, commands.size());
  EXPECT_GT(banner_at, picture);
  const auto d = *drawn(Achievement::kFiveStars);
  ASSERT_GT(d.y, 100);
  // A press on it is an ordinary press in the picture: the controller judges it.
  game.tap(d.x, d.y);
  game.step(6);
  EXPECT_TRUE(game.world.exists("Code_Wrong"));
}

TEST_F(BannerTest, WatchesOnlyItsOwnFlagAndOnlyTheValueOne) {
  // Level 6 is slot 2 of group II. The same slot in groups I and III, another kind of the same
  // level, and a flag a hand-edited file set to 2 must start nothing.
  game.state.achievement(Achievement::kScore5000, Level::of_number(2)) = 1;
  game.state.achievement(Achievement::kScore5000, Level::of_number(10)) = 1;
  game.state.achievement(Achievement::kScore5000, Level::of_number(5)) = 1;
  game.state.achievement(Achievement::kNoHint, Level::of_number(6)) = 2;
  game.state.place(state::banner_place(Achievement::kScore5000)) = {340, 46};
  game.state.place(state::banner_place(Achievement::kNoHint)) = {490, 46};
  enter(6);
  game.step(60);
  EXPECT_EQ(saves(), 0);
  for (Achievement kind : {Achievement::kScore5000, Achievement::kNoHint}) {
    EXPECT_EQ(drawn(kind)->y, 46);
    EXPECT_EQ(drawn(kind)->frame, 0);
    EXPECT_TRUE(banner(kind, Level::of_number(6))->timers[0].idle());
  }
}

TEST_F(BannerTest, AllWonBannersOfALevelSaveInItsSixthFrameAndMoveInStep) {
  const Level at = Level::of_number(3);
  for (Achievement kind : state::kAllAchievements) game.state.achievement(kind, at) = 1;
  enter(3);
  game.step(kSaveFrame - 1);
  EXPECT_EQ(saves(), 0);
  game.step();
  EXPECT_EQ(saves(), state::kAchievements);
  game.step(9);  // frame 15, the lowest point, for all of them at once
  for (Achievement kind : state::kAllAchievements) EXPECT_EQ(drawn(kind)->y, 100) << static_cast<int>(kind);
}

}  // namespace
