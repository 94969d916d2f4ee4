#pragma once

#include <string>

#include "achievements/layout.h"
#include "achievements/placement.h"
#include "support/test_game.h"

namespace testing_support {

// Stands for one of the in-level objects that level 1 lays out beside its banners.
class Stand_In : public engine::Instance {
 public:
  explicit Stand_In(std::string type) : type_(std::move(type)) {}
  [[nodiscard]] std::string type_name() const override { return type_; }

 private:
  std::string type_;
};

// Levels reduced to what the banners meet: in level 1 the capture, the thirteen other objects it
// reads and the ten banners; in the others the object that creates their banners.
inline std::string banner_level(int number) { return "Banner_Level_" + std::to_string(number); }

// Where level 1 puts the stand-in of a place that is not a banner: no two alike, none at 0.
inline engine::Point stand_in_place(state::Place place) {
  const int p = static_cast<int>(place);
  return {100.0 + 31 * p, 150.0 + 7 * p};
}

inline void add_banner_levels(TestGame& game) {
  for (int n = 1; n <= state::kPlayableLevels; ++n) {
    game.world.add_scene(banner_level(n), [&game, n](engine::World& world) {
      if (n == 1) {
        achievements::place_capture(world, game.state);
        for (int p = 0; p < state::kPlaces; ++p) {
          const auto place = static_cast<state::Place>(p);
          if (place >= state::Place::kBannerFirst && place < state::Place::kScore) continue;
          const engine::Point at = stand_in_place(place);
          world.place<Stand_In>(at.x, at.y, achievements::captured_type(place));
        }
      }
      achievements::place_banners(world, game.state, n);
    });
  }
}

}  // namespace testing_support
