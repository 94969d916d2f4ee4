#pragma once

#include <array>
#include <functional>
#include <string>

#include "state/levels.h"

namespace state {

// A captured place of an in-level object. (0, 0) means not captured.
struct Position {
  double x = 0;
  double y = 0;
  [[nodiscard]] bool captured() const { return x != 0 || y != 0; }
};

// The 23 layout positions, in the order the layout write stores them.
enum class Place {
  kCountdown,
  kBannerFirst,  // ten banners in achievement order
  kScore = kBannerFirst + kAchievements,
  kHint,
  kHintLamp1,
  kHintLamp2,
  kHintLamp3,
  kPickObject,
  kSound,
  kExit,
  kOut1,  // four find-list slots
  kCount = kOut1 + 4,
};
constexpr int kPlaces = static_cast<int>(Place::kCount);
[[nodiscard]] constexpr Place banner_place(Achievement kind) {
  return static_cast<Place>(static_cast<int>(Place::kBannerFirst) + static_cast<int>(kind));
}
[[nodiscard]] constexpr Place out_place(int position) {  // 1 to 4
  return static_cast<Place>(static_cast<int>(Place::kOut1) + position - 1);
}
// The stem of a position's two keys: "objCounterDown", "codescore5000", ..., "code_out_4".
[[nodiscard]] std::string place_stem(Place place);

// The game's state that lives for the whole run: the saved progress, the sound setting, the
// layout, and the run-time values that carry a choice from one scene to the next. Every value
// is a real number, as the file holds it.
struct GameState {
  // Saved.
  double muted = 1;  // 1 means sound ON: the file's name for it says the opposite
  std::array<std::array<std::array<double, kSlots>, kGroups>, kAchievements> achievements{};
  std::array<std::array<double, kSlots>, kGroups> ach_unlock{};
  std::array<std::array<double, kStars>, kLevels> stars{};  // starsL<N>of<s>
  std::array<double, kLevels + 1> levelunlock{};            // levelunlock2 to 10 are saved
  std::array<double, kLevels> objectsfound{};
  std::array<std::array<double, kSlots>, kGroups> bestscore{};
  std::array<Position, kPlaces> layout{};

  // Run-time, not saved.
  double level = 0;  // selected level on the map; the slot during play; see the map and tracker
  double timer = 0;  // 1: the level is played with the countdown
  double zoom = 0;   // 1 during a pinch guard
  double over = 0;   // 1 once a level-clear or game-over panel has come
  double win8phone = 0;
  double play = 1;  // the store that the store button opens
  double amazon = 0;
  double ios = 0;
  double ad_loaded = 0;      // an interstitial has been reported loaded
  double reward_loaded = 0;  // a rewarded video has been reported loaded

  [[nodiscard]] bool sound_on() const { return muted == 1; }

  double& achievement(Achievement kind, Level at) {
    return achievements[static_cast<std::size_t>(kind)][static_cast<std::size_t>(at.group)]
                       [static_cast<std::size_t>(at.slot - 1)];
  }
  double& achievement_count(Level at) {
    return ach_unlock[static_cast<std::size_t>(at.group)][static_cast<std::size_t>(at.slot - 1)];
  }
  double& best_score(Level at) {
    return bestscore[static_cast<std::size_t>(at.group)][static_cast<std::size_t>(at.slot - 1)];
  }
  double& star(int level, int count) {
    return stars[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(count - 1)];
  }
  double& unlocked(int level) { return levelunlock[static_cast<std::size_t>(level)]; }
  double& found(int level) { return objectsfound[static_cast<std::size_t>(level - 1)]; }
  Position& place(Place p) { return layout[static_cast<std::size_t>(p)]; }
};

// The saved keys, enumerated once for the load and both writes.
enum class KeySet { kProgress, kLayout };
using KeyVisitor = std::function<void(const std::string& key, double& value, double fallback)>;
// The 226 progress keys in the save-all's order, starting with `muted`.
void visit_progress_keys(GameState& state, const KeyVisitor& visit);
// The 46 layout keys in the layout write's order.
void visit_layout_keys(GameState& state, const KeyVisitor& visit);

}  // namespace state
