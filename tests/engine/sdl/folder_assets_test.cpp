/*
 * Loads FolderAssets from the small folder that AssetFixture bakes, checks what it hands out, then
 * damages one thing at a time and expects an AssetError naming it. Faults in sprites, shapes and
 * fonts surface while the object is constructed; a missing data file surfaces when read_ini asks
 * for it.
 */
#include "engine/sdl/folder_assets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/sdl/asset_fixture.h"

namespace {

using engine::AssetError;
using engine::sdl::FolderAssets;

class FolderAssetsTest : public testing_support::AssetFixture {};

TEST_F(FolderAssetsTest, ReadsSpritesWithTheirMeasuresAndShapes) {
  const FolderAssets assets(this->assets());
  ASSERT_TRUE(assets.has_sprite("Dot"));
  EXPECT_FALSE(assets.has_sprite("Nothing"));
  const engine::Sprite& dot = assets.sprite("Dot");
  EXPECT_EQ(dot.frames, 1);
  EXPECT_EQ(dot.width, 10);
  EXPECT_EQ(dot.height, 10);
  // Points are in sprite units, not picture pixels: the shape is white in columns 0 to 4 of 10, so
  // x = 2 hits and x = 7 misses.
  EXPECT_TRUE(dot.covers(0, {2, 5}));   // the pressable left half
  EXPECT_FALSE(dot.covers(0, {7, 5}));  // inside the box, off the shape
  EXPECT_EQ(assets.fonts().at("label").size, 40);
  EXPECT_THROW((void)assets.sprite("Nothing"), AssetError);
}

TEST_F(FolderAssetsTest, ReadsDataFiles) {
  std::filesystem::create_directories(assets() / "levels");
  text("levels/Level_1.ini", "\xEF\xBB\xBF[level]\r\nname = The Study\r\n[item1]\r\nname = \"Apple\"\r\nx = 412\r\n");
  const FolderAssets assets(this->assets());
  const auto level = assets.read_ini("levels/Level_1.ini");
  EXPECT_EQ(level.at("level").at("name"), "The Study");
  EXPECT_EQ(level.at("item1").at("name"), "Apple");
  // Values stay text, without quotes or the carriage return; turning them into numbers is left to
  // the caller.
  EXPECT_EQ(level.at("item1").at("x"), "412");
  EXPECT_THROW((void)assets.read_ini("levels/Level_2.ini"), AssetError);
}

TEST_F(FolderAssetsTest, WhatIsMissingOrDamagedIsNamed) {
  namespace fs = std::filesystem;
  auto write = [](const fs::path& file, const std::string& content) { std::ofstream(file) << content; };
  struct Case {
    const char* fault;
    std::function<void(const fs::path&)> make;
    // Text the error message must contain: a file's name, or the key whose value is bad.
    const char* named;
  };
  const Case cases[] = {
      {"no sprite list", [](const fs::path& a) { fs::remove(a / "sprites.ini"); }, "sprites.ini"},
      {"no frame", [](const fs::path& a) { fs::remove(a / "sprites" / "Dot-0.png"); }, "Dot-0.png"},
      {"no shape", [](const fs::path& a) { fs::remove(a / "sprites" / "Dot-0-shape.png"); }, "Dot-0-shape.png"},
      {"broken shape", [&](const fs::path& a) { write(a / "sprites" / "Dot-0-shape.png", "not a picture"); },
       "Dot-0-shape.png"},
      {"a size that is no number",
       [&](const fs::path& a) { write(a / "sprites.ini", "[Dot]\nframes = 1\nwidth = wide\nheight = 10\n"); }, "width"},
      {"no font file",
       [&](const fs::path& a) { write(a / "fonts.ini", "[label]\nfile = fonts/gone.otf\nsize = 20\n"); }, "gone.otf"},
  };
  for (const Case& c : cases) {
    // Writes afresh the files that the cases remove or overwrite, so that each case has its own
    // fault alone.
    SetUp();
    c.make(assets());
    try {
      // Constructing is enough to meet the fault. Only AssetError is caught below, so an exception
      // of another type fails the test.
      const FolderAssets loaded(assets());
      ADD_FAILURE() << c.fault << ": loaded";
    } catch (const AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << c.fault << ": " << e.what();
    }
  }
}

}  // namespace
