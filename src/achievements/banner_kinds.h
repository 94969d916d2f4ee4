#pragma once

#include <array>
#include <string_view>

#include "state/levels.h"

namespace achievements {

// What differs between the banners of the ten achievements.
struct BannerKind {
  std::string_view stem;  // the kind's part of the type name: `Code_<stem>_lvl_<k>_<G>`
  // Per level group: whether the banner comes to rest still at its start y. The others keep their
  // rising speed, so the frame that puts them back at their start y is followed by a rise of one
  // step, and they are drawn that far above it for the rest of the visit.
  std::array<bool, state::kGroups> rests_still;
};

// In the achievements' own order.
inline constexpr std::array<BannerKind, state::kAchievements> kBannerKinds = {{
    {"Score_5000", {true, true, true}},
    {"Score_10000", {true, true, true}},
    {"No_Mistakes", {true, false, true}},
    {"No_Hint", {false, false, false}},
    {"Level_5_Min", {false, false, false}},
    {"Objects_5_in_30", {false, false, false}},
    {"Objects_10_in_30", {false, false, false}},
    {"Objects_1000_in_10", {false, false, false}},
    {"No_Hint_20", {false, false, false}},
    {"5_Stars", {false, false, false}},
}};

[[nodiscard]] constexpr const BannerKind& banner_kind(state::Achievement kind) {
  return kBannerKinds[static_cast<std::size_t>(kind)];
}

}  // namespace achievements
