#include "achievements/layout.h"

#include <gtest/gtest.h>

#include <string>

#include "achievements/banner.h"
#include "achievements/banner_levels.h"
#include "state/settings.h"

namespace {

using state::Achievement;
using state::Level;
using state::Place;
using testing_support::banner_level;

constexpr int kLayoutWriteFrame = 25;

class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::add_banner_levels(game);
    game.start();
  }
  void enter(int level) {
    game.world.goto_scene(banner_level(level));
    game.step();
    ASSERT_EQ(game.world.scene(), banner_level(level));
  }
  // Where level 1 put the instance that a place is captured from.
  engine::Point placed_in_level_1(Place place) const {
    const int p = static_cast<int>(place);
    const int banner = p - static_cast<int>(Place::kBannerFirst);
    if (banner >= 0 && banner < state::kAchievements) {
      return {achievements::kBannerLeft + achievements::kBannerStep * banner, achievements::kBannerY};
    }
    return testing_support::stand_in_place(place);
  }
  double saved(const std::string& key) { return game.platform.ini.saved["Options"].at(key); }

  testing_support::TestGame game;
};

TEST_F(LayoutTest, Level1CapturesTheTwentyThreePlacesAtOnceAndWritesThem25FramesLater) {
  enter(1);  // no settings file: every place starts uncaptured
  for (int p = 0; p < state::kPlaces; ++p) {
    const auto place = static_cast<Place>(p);
    SCOPED_TRACE(state::place_stem(place));
    EXPECT_EQ(game.state.place(place).x, placed_in_level_1(place).x);
    EXPECT_EQ(game.state.place(place).y, placed_in_level_1(place).y);
  }
  game.step(kLayoutWriteFrame - 1);
  EXPECT_EQ(game.platform.ini.saves, 0);
  game.step();
  EXPECT_EQ(game.platform.ini.saves, 1);
  EXPECT_EQ(game.platform.ini.saved["Options"].size(), 2u * state::kPlaces);  // the layout and nothing else
  for (int p = 0; p < state::kPlaces; ++p) {
    const auto place = static_cast<Place>(p);
    EXPECT_EQ(saved(state::place_stem(place) + "_x"), placed_in_level_1(place).x) << state::place_stem(place);
    EXPECT_EQ(saved(state::place_stem(place) + "_y"), placed_in_level_1(place).y) << state::place_stem(place);
  }
  game.step(100);
  EXPECT_EQ(game.platform.ini.saves, 1);
}

TEST_F(LayoutTest, EveryStartOfLevel1ReplacesAStaleLayout) {
  // A layout from an older game, in the file and loaded.
  game.platform.ini.values["Options"]["nohint_x"] = 5;
  game.platform.ini.values["Options"]["code_exit_y"] = 7;
  state::Load_Settings(game.state, game.platform.ini);

  // Left before the write: the run uses the new layout, the file keeps the old one.
  enter(1);
  EXPECT_EQ(game.state.place(Place::kExit).y, placed_in_level_1(Place::kExit).y);
  game.step(kLayoutWriteFrame - 2);
  enter(2);  // its first step is level 1's frame 24, in which the level ends
  game.step(30);
  EXPECT_EQ(game.platform.ini.saves, 0);

  // Each visit that lasts writes it again.
  for (int visit = 1; visit <= 2; ++visit) {
    enter(1);
    game.step(kLayoutWriteFrame);
    EXPECT_EQ(game.platform.ini.saves, visit);
    EXPECT_EQ(saved("nohint_x"), placed_in_level_1(state::banner_place(Achievement::kNoHint)).x);
    EXPECT_EQ(saved("code_exit_y"), placed_in_level_1(Place::kExit).y);
  }
}

TEST_F(LayoutTest, LevelsTwoToTenShowTheirOwnTenBannersWhereLevel1HasThem) {
  enter(1);
  game.step(kLayoutWriteFrame);
  for (int n = 2; n <= state::kPlayableLevels; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    enter(n);
    EXPECT_TRUE(game.world.exists("Code_Create_Positions_" + std::to_string(n)));
    // In the order of the achievements, right after the object that made them.
    std::vector<std::string> banners;
    for (const engine::Instance* i : game.world.instances()) {
      if (dynamic_cast<const achievements::Achievement_Banner*>(i) != nullptr) banners.push_back(i->type_name());
    }
    ASSERT_EQ(banners.size(), static_cast<std::size_t>(state::kAchievements));
    for (Achievement kind : state::kAllAchievements) {
      const std::string type = achievements::Achievement_Banner::type_name_of(kind, Level::of_number(n));
      EXPECT_EQ(banners[static_cast<std::size_t>(kind)], type);
      const engine::Instance* b = game.world.first(type);
      const engine::Point at = placed_in_level_1(state::banner_place(kind));
      EXPECT_EQ(b->x, at.x) << type;
      EXPECT_EQ(b->y, at.y) << type;
      EXPECT_EQ(b->frame(), 0) << type;
    }
  }
}

TEST_F(LayoutTest, BannersOfPlacesNeverCapturedStandAtTheOriginAndDropFromThere) {
  game.state.achievement(Achievement::kScore10000, Level::of_number(8)) = 1;  // rests still
  game.state.achievement(Achievement::kFiveStars, Level::of_number(8)) = 1;   // rests above
  enter(8);
  for (Achievement kind : state::kAllAchievements) {
    const engine::Instance* b =
        game.world.first(achievements::Achievement_Banner::type_name_of(kind, Level::of_number(8)));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, 0);
    EXPECT_EQ(b->y, 0);
  }
  game.step(15);
  EXPECT_EQ(game.world.first("Code_5_Stars_lvl_4_II")->y, 100);
  game.step(30);
  EXPECT_EQ(game.world.first("Code_Score_10000_lvl_4_II")->y, 0);
  EXPECT_EQ(game.world.first("Code_5_Stars_lvl_4_II")->y, -10);
}

}  // namespace
