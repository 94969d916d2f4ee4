#pragma once

#include <array>
#include <string>
#include <string_view>

namespace state {

// The three level groups: levels 1 to 4, 5 to 8 and 9 and 10 (11 and 12 exist in the file only).
enum class Group { kI = 0, kII = 1, kIII = 2 };

constexpr int kGroups = 3;
constexpr int kSlots = 4;
constexpr int kLevels = 12;  // held in the file
constexpr int kPlayableLevels = 10;
constexpr int kStars = 5;
constexpr int kItems = 40;

// The one place where a level number, its group and its slot are converted.
struct Level {
  Group group = Group::kI;
  int slot = 1;  // 1 to 4

  [[nodiscard]] static constexpr Level of_number(int number) {
    return {static_cast<Group>((number - 1) / kSlots), (number - 1) % kSlots + 1};
  }
  [[nodiscard]] constexpr int number() const { return static_cast<int>(group) * kSlots + slot; }
};

// "I", "II", "III": the numeral written after an underscore in global and banner names.
[[nodiscard]] std::string_view numeral(Group group);
// "", "_II", "_III": the suffix of most object types; group I has none.
[[nodiscard]] std::string_view suffix(Group group);

// The ten achievements, in the order in which the file and the level map keep them.
enum class Achievement {
  kScore5000,
  kScore10000,
  kNoMistakes,
  kNoHint,
  kLevelIn5Minutes,
  kObjects5In30,
  kObjects10In30,
  kScore1000In10,
  kNoHint20,
  kFiveStars,
};
constexpr int kAchievements = 10;
constexpr std::array<Achievement, kAchievements> kAllAchievements = {
    Achievement::kScore5000,       Achievement::kScore10000,   Achievement::kNoMistakes,    Achievement::kNoHint,
    Achievement::kLevelIn5Minutes, Achievement::kObjects5In30, Achievement::kObjects10In30, Achievement::kScore1000In10,
    Achievement::kNoHint20,        Achievement::kFiveStars};

// The stem of the achievement's keys: "codescore5000", ..., "stars5".
[[nodiscard]] std::string_view key_stem(Achievement kind);

}  // namespace state
