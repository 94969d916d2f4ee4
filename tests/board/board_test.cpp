/*
 * Starts levels through BoardGame and checks what comes of a level's data file: forty placed items
 * from an intact one, an engine::AssetError from a damaged or absent one. Each fault is edited
 * into the fixture's loaded data before start_level, the call expected to throw.
 */
#include "board/board.h"

#include <gtest/gtest.h>

#include <functional>

#include "board_game.h"

namespace {

using testing_support::BoardGame;

// Level 8 is in group II, so item 7 has type Code_L1_7_II, while its sprite, Level_8_item_7,
// carries the level's own number.
TEST(PlaceItems, PlacesTheFortyItemsWhereTheDataFileSays) {
  BoardGame game;
  game.start_level(8);
  for (int n = 1; n <= state::kItems; ++n) {
    const board::Hidden_Item* item = game.item(n);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->type_name(), "Code_L1_" + std::to_string(n) + "_II");
    EXPECT_EQ((engine::Point{item->x, item->y}), testing_support::grid_position(n));
    EXPECT_EQ(item->name(), "Thing " + std::to_string(n));
    EXPECT_EQ(item->sprite->name, "Level_8_item_" + std::to_string(n));
    // first() yields a single instance, so only the count reveals an item placed twice.
    EXPECT_EQ(game.world.count(item->type_name()), 1);
  }
}

struct Broken {
  const char* what;
  std::function<void(engine::IniSections&)> damage;
  // The text after the "levels/Level_3.ini: " prefix, compared in full, so any rewording must be
  // made here too.
  const char* message;
};

class BrokenLevelFile : public testing::TestWithParam<Broken> {};

TEST_P(BrokenLevelFile, IsRefusedNamingTheFile) {
  BoardGame game;
  GetParam().damage(game.assets.data["levels/Level_3.ini"]);
  try {
    game.start_level(3);
    FAIL() << "no error";
  } catch (const engine::AssetError& error) {
    EXPECT_EQ(std::string(error.what()), std::string("levels/Level_3.ini: ") + GetParam().message);
  }
}

// An empty sprite counts as none, and "12a" is refused despite its leading digits. Each what
// becomes a test name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenLevelFile,
    testing::Values(
        Broken{"empty", [](engine::IniSections& d) { d.clear(); }, "no section [item1]"},
        Broken{"no_item", [](engine::IniSections& d) { d.erase("item40"); }, "no section [item40]"},
        Broken{"no_name", [](engine::IniSections& d) { d["item7"].erase("name"); }, "[item7] has no name"},
        Broken{"no_sprite", [](engine::IniSections& d) { d["item7"]["sprite"] = ""; }, "[item7] has no sprite"},
        Broken{"bad_x", [](engine::IniSections& d) { d["item12"]["x"] = "12a"; }, "[item12] has no number in x"},
        Broken{"no_y", [](engine::IniSections& d) { d["item12"].erase("y"); }, "[item12] has no y"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PlaceItems, MissingDataFileIsRefused) {
  BoardGame game;
  game.assets.data.erase("levels/Level_10.ini");
  EXPECT_THROW(game.start_level(10), engine::AssetError);
}

}  // namespace
