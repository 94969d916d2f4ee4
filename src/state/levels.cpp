/*
 * Turns groups and achievements into the text used in names and keys, with the enum value as the
 * table index, so each table must keep its enum's order.
 */
#include "state/levels.h"

namespace state {

std::string_view numeral(Group group) {
  constexpr std::array<std::string_view, kGroups> kNumerals = {"I", "II", "III"};
  return kNumerals[static_cast<std::size_t>(group)];
}

std::string_view suffix(Group group) {
  constexpr std::array<std::string_view, kGroups> kSuffixes = {"", "_II", "_III"};
  return kSuffixes[static_cast<std::size_t>(group)];
}

std::string_view key_stem(Achievement kind) {
  // The banners' layout keys use these stems too, followed by "_x" and "_y".
  constexpr std::array<std::string_view, kAchievements> kStems = {
      "codescore5000", "codescore10000", "nomistakes",    "nohint",   "lessmins5",
      "object5in30",   "object10in30",   "score1000in10", "nohint20", "stars5"};
  return kStems[static_cast<std::size_t>(kind)];
}

}  // namespace state
