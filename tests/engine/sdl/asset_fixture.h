#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/geometry.h"
#include "support/scratch_folder.h"

namespace testing_support {

// A small baked assets folder, with a player's folder beside it, made afresh for each test.
class AssetFixture : public ::testing::Test {
 protected:
  static constexpr const char* kFont = "/usr/share/fonts/opentype/cabin/Cabin-Bold.otf";

  void SetUp() override {
    std::filesystem::create_directories(assets() / "sprites");
    std::filesystem::create_directories(data());
    // One sprite of 10 x 10 units at two pixels a unit whose left half is pressable, one font.
    text("sprites.ini", "[Dot]\nframes = 1\nwidth = 10\nheight = 10\norigin_x = 0\norigin_y = 0\nshape = mask\n");
    picture(assets() / "sprites" / "Dot-0.png", 20, 20, engine::kWhite);
    shape(assets() / "sprites" / "Dot-0-shape.png", 10, 10, 5);
    text("fonts.ini", std::string("[label]\nfile = ") + kFont + "\nsize = 40\n");
  }

  [[nodiscard]] std::filesystem::path assets() const { return root_ / "assets"; }
  [[nodiscard]] std::filesystem::path data() const { return root_ / "data"; }

  void text(const std::string& name, const std::string& content) const {
    std::ofstream(assets() / name, std::ios::binary) << content;
  }

  // A picture of one colour.
  static void picture(const std::filesystem::path& file, int w, int h, engine::Colour colour) {
    SDL_Surface* s = filled(w, h, colour);
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
  }

  // A collision shape as the bake makes it: grey, white where it is pressable, which is the
  // first `pressable_columns` columns.
  static void shape(const std::filesystem::path& file, int w, int h, int pressable_columns) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 8, SDL_PIXELFORMAT_INDEX8);
    const SDL_Color grey[2] = {{0, 0, 0, 255}, {255, 255, 255, 255}};
    SDL_SetPaletteColors(s->format->palette, grey, 0, 2);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) static_cast<Uint8*>(s->pixels)[y * s->pitch + x] = x < pressable_columns ? 1 : 0;
    }
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
  }

  // A JPEG of one colour with a blue block in the bottom-left corner, whose colour the game cuts
  // out, and the comment given, if any.
  static void jpeg(const std::filesystem::path& file, int w, int h, engine::Colour colour, const std::string& comment) {
    SDL_Surface* s = filled(w, h, colour);
    SDL_Rect corner{0, h - 16, 16, 16};
    SDL_FillRect(s, &corner, SDL_MapRGB(s->format, 0, 0, 255));
    ASSERT_EQ(IMG_SaveJPG(s, file.c_str(), 95), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    if (comment.empty()) return;
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t length = comment.size() + 2;
    const std::string segment =
        std::string("\xFF\xFE") + static_cast<char>(length >> 8U) + static_cast<char>(length & 0xFFU) + comment;
    bytes.insert(2, segment);  // straight after the start marker
    std::ofstream(file, std::ios::binary) << bytes;
  }

 private:
  static SDL_Surface* filled(int w, int h, engine::Colour colour) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, colour & 0xFFU, (colour >> 8U) & 0xFFU, (colour >> 16U) & 0xFFU));
    return s;
  }

  ScratchFolder scratch_{"assets"};
  const std::filesystem::path& root_ = scratch_.path();
};

}  // namespace testing_support
