#include "achievements/layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "achievements/banner.h"
#include "scenes/scenes.h"
#include "screens/scene_names.h"
#include "support/test_game.h"

namespace {

using state::Achievement;
using state::Level;
using state::Place;

constexpr int kLayoutWriteFrame = 25;

class LayoutTest : public ::testing::Test {
 protected:
  // From the title through the map into level 1, by presses, as a player starts it.
  void play_level_1() {
    game.start();
    tap_on("Code_Play_Button");
    while (game.world.scene() != screens::kLevelMapScreen) game.step();
    game.step(10);
    tap_on("Play_no_Timer");
    while (game.world.scene() != scenes::level_scene(1)) game.step();
    ASSERT_EQ(game.world.scene_frame(), 0);
  }
  void tap_on(const std::string& type) {
    const engine::Instance* target = game.world.first(type);
    ASSERT_NE(target, nullptr) << type << " in " << game.world.scene();
    game.tap(target->x, target->y);
  }
  void enter(int level) {
    game.world.goto_scene(scenes::level_scene(level));
    game.step();
    ASSERT_EQ(game.world.scene(), scenes::level_scene(level));
  }
  // Where the scene puts each instance that level 1 lays out, in the order of the places. The
  // display objects move to their captured places when they are created, so their own places are
  // read in level 2 of a fresh game, which shares the level scenes' arrangement and captures
  // nothing; the banners stay where they were placed.
  std::vector<engine::Point> placed() const {
    testing_support::TestGame fresh;
    fresh.start(scenes::level_scene(2));
    const std::vector<std::string> kLaidOut = {
        "objCounterDown",
        "Code_Score_5000_lvl_1_I",
        "Code_Score_10000_lvl_1_I",
        "Code_No_Mistakes_lvl_1_I",
        "Code_No_Hint_lvl_1_I",
        "Code_Level_5_Min_lvl_1_I",
        "Code_Objects_5_in_30_lvl_1_I",
        "Code_Objects_10_in_30_lvl_1_I",
        "Code_Objects_1000_in_10_lvl_1_I",
        "Code_No_Hint_20_lvl_1_I",
        "Code_5_Stars_lvl_1_I",
        "Global_Counter",
        "Code_Hint",
        "Code_Hint_1",
        "Code_Hint_2",
        "Code_Hint_3",
        "Code_Pick_Object",
        "Code_Sound",
        "Code_Exit",
        "Blank_01_Code_Level_2",
        "Blank_02_Code_Level_2",
        "Blank_03_Code_Level_2",
        "Blank_04_Code_Level_2",
    };
    std::vector<engine::Point> at;
    for (const std::string& type : kLaidOut) {
      const bool banner = type.rfind("_lvl_1_I") != std::string::npos;
      const engine::Instance* i = (banner ? game.world : fresh.world).first(type);
      at.push_back(i != nullptr ? engine::Point{i->x, i->y} : engine::Point{});
    }
    return at;
  }
  double saved(const std::string& key) { return game.platform.ini.saved["Options"].at(key); }
  // A layout that an older game left in the file: no place where this one puts anything.
  void leave_stale_layout() {
    for (int p = 0; p < state::kPlaces; ++p) {
      const std::string stem = state::place_stem(static_cast<Place>(p));
      game.platform.ini.values["Options"][stem + "_x"] = 3 + p;
      game.platform.ini.values["Options"][stem + "_y"] = 5 + p;
    }
  }

  testing_support::TestGame game;
};

TEST_F(LayoutTest, Level1CapturesTheTwentyThreePlacesAtOnceAndWritesThem25FramesLater) {
  play_level_1();  // no settings file yet
  const std::vector<engine::Point> placed = this->placed();
  for (int p = 0; p < state::kPlaces; ++p) {
    const auto place = static_cast<Place>(p);
    SCOPED_TRACE(achievements::captured_type(place));
    EXPECT_TRUE(game.state.place(place).captured());
    EXPECT_EQ(game.state.place(place).x, placed[static_cast<std::size_t>(p)].x);
    EXPECT_EQ(game.state.place(place).y, placed[static_cast<std::size_t>(p)].y);
  }
  game.step(kLayoutWriteFrame - 1);
  EXPECT_EQ(game.platform.ini.saves, 0);
  game.step();
  EXPECT_EQ(game.platform.ini.saves, 1);
  EXPECT_EQ(game.platform.ini.saved["Options"].size(), 2u * state::kPlaces);  // the layout and nothing else
  for (int p = 0; p < state::kPlaces; ++p) {
    const std::string stem = state::place_stem(static_cast<Place>(p));
    EXPECT_EQ(saved(stem + "_x"), placed[static_cast<std::size_t>(p)].x) << stem;
    EXPECT_EQ(saved(stem + "_y"), placed[static_cast<std::size_t>(p)].y) << stem;
  }
  game.step(100);
  EXPECT_EQ(game.platform.ini.saves, 1);
}

TEST_F(LayoutTest, EveryStartOfLevel1ReplacesAStaleLayout) {
  leave_stale_layout();
  play_level_1();
  // Read where the scene put them, before any of them took its place from the old layout.
  const std::vector<engine::Point> placed = this->placed();
  for (int p = 0; p < state::kPlaces; ++p) {
    const auto place = static_cast<Place>(p);
    EXPECT_NE(game.state.place(place).x, 3 + p) << achievements::captured_type(place);
    EXPECT_EQ(game.state.place(place).x, placed[static_cast<std::size_t>(p)].x) << achievements::captured_type(place);
  }

  // Left before the write: the run goes on with the new layout, the file keeps the old one.
  game.step(kLayoutWriteFrame - 2);
  enter(2);  // its first step is level 1's frame 24, in which the level ends
  game.step(30);
  EXPECT_EQ(game.platform.ini.saves, 0);

  // Each visit that lasts writes it again, the same as long as level 1 is unchanged.
  for (int visit = 1; visit <= 2; ++visit) {
    enter(1);
    game.step(kLayoutWriteFrame);
    EXPECT_EQ(game.platform.ini.saves, visit);
    for (int p = 0; p < state::kPlaces; ++p) {
      const std::string stem = state::place_stem(static_cast<Place>(p));
      EXPECT_EQ(saved(stem + "_x"), placed[static_cast<std::size_t>(p)].x) << stem;
      EXPECT_EQ(saved(stem + "_y"), placed[static_cast<std::size_t>(p)].y) << stem;
    }
  }
}

TEST_F(LayoutTest, LevelsTwoToTenShowTheirOwnTenBannersWhereLevel1HasThem) {
  play_level_1();
  std::vector<engine::Point> in_level_1;
  for (Achievement kind : state::kAllAchievements) {
    const engine::Instance* b = game.world.first(achievements::Achievement_Banner::type_name_of(kind, {}));
    in_level_1.push_back({b->x, b->y});
  }
  game.step(kLayoutWriteFrame);
  for (int n = 2; n <= state::kPlayableLevels; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    enter(n);
    EXPECT_TRUE(game.world.exists("Code_Create_Positions_" + std::to_string(n)));
    std::vector<std::string> banners;  // in the order they were made
    for (const engine::Instance* i : game.world.instances()) {
      if (dynamic_cast<const achievements::Achievement_Banner*>(i) != nullptr) banners.push_back(i->type_name());
    }
    ASSERT_EQ(banners.size(), static_cast<std::size_t>(state::kAchievements));
    for (Achievement kind : state::kAllAchievements) {
      const std::string type = achievements::Achievement_Banner::type_name_of(kind, Level::of_number(n));
      EXPECT_EQ(banners[static_cast<std::size_t>(kind)], type);
      const engine::Instance* b = game.world.first(type);
      EXPECT_EQ(b->x, in_level_1[static_cast<std::size_t>(kind)].x) << type;
      EXPECT_EQ(b->y, in_level_1[static_cast<std::size_t>(kind)].y) << type;
      EXPECT_EQ(b->frame(), 0) << type;
    }
  }
}

TEST_F(LayoutTest, BannersOfPlacesNeverCapturedStandAtTheOriginAndDropFromThere) {
  game.state.achievement(Achievement::kScore10000, Level::of_number(8)) = 1;  // rests still
  game.state.achievement(Achievement::kFiveStars, Level::of_number(8)) = 1;   // rests above
  game.start(scenes::level_scene(8));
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
