// The banners' rest against their baked pictures: some kinds come to rest at their start y and
// others 10 above it, so the pictures must make up the difference for a row of medals to line up.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "achievements/banner.h"
#include "engine/sprite.h"
#include "scenes/scenes.h"
#include "support/baked_game.h"
#include "support/test_game.h"

namespace {

using state::Achievement;
using state::Level;

// The lowest row of a baked frame that shows anything, in units below the sprite's top.
double bottom_of(const engine::Sprite& sprite, int frame) {
  const auto file = testing_support::baked_assets().frame_file(sprite, frame);
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (loaded == nullptr) {
    ADD_FAILURE() << file << ": " << IMG_GetError();
    return -1;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  int row = rgba->h - 1;
  auto shows = [&](int y) {
    const auto* line = static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      if (line[4 * x + 3] > 128) return true;
    }
    return false;
  };
  while (row >= 0 && !shows(row)) --row;
  const double units = (row + 1) * sprite.height / rgba->h;
  SDL_FreeSurface(rgba);
  return units;
}

// Where the bottom of what the banner shows lies in the scene, as the last frame drew it.
struct Hang {
  std::string sprite;
  double bottom = 0;
};

Hang hang_of(const engine::World& world, Achievement kind) {
  for (const auto& command : world.canvas().commands()) {
    const auto* draw = std::get_if<engine::SpriteDraw>(&command);
    if (draw == nullptr) continue;
    for (state::Group group : {state::Group::kI, state::Group::kII, state::Group::kIII}) {
      if (draw->sprite->name != achievements::Achievement_Banner::sprite_of(kind, group)) continue;
      const engine::Sprite& baked = testing_support::baked_assets().sprite(draw->sprite->name);
      return {baked.name, draw->at.y - baked.origin_y + bottom_of(baked, draw->frame)};
    }
  }
  ADD_FAILURE() << "no banner drawn";
  return {};
}

TEST(BannerRow, WonOrNotEveryBannerOfALevelHangsAsLowAtRest) {
  // One level of each group: "No miss" rests at its start y in groups I and III only.
  std::optional<double> row;
  for (int number : {2, 6, 9}) {
    SCOPED_TRACE("level " + std::to_string(number));
    for (bool won : {false, true}) {
      SCOPED_TRACE(won ? "won" : "not won");
      testing_support::TestGame game;
      game.start();
      const Level at = Level::of_number(number);
      for (Achievement kind : state::kAllAchievements) {
        game.state.place(state::banner_place(kind)) = {340.0 + 50 * static_cast<int>(kind), 46};
        game.state.achievement(kind, at) = won ? 1 : 0;
      }
      game.world.goto_scene(scenes::level_scene(number));
      game.step(60);  // long past the drop and the turn
      for (Achievement kind : state::kAllAchievements) {
        const Hang h = hang_of(game.world, kind);
        SCOPED_TRACE(h.sprite);
        if (!row) row = h.bottom;
        EXPECT_NEAR(h.bottom, *row, 0.5);
      }
    }
  }
}

}  // namespace
