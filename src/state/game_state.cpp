/*
 * Builds the text keys of the saved values and hands each to a visitor with a reference to its
 * field and a default. The visitor decides the direction: the load assigns through the reference,
 * the writes read from it. Renaming a key here changes both sides, so a value stored under the old
 * name is no longer found.
 */
#include "state/game_state.h"

namespace state {

namespace {

constexpr std::array<Group, kGroups> kAllGroups = {Group::kI, Group::kII, Group::kIII};

// Slots in group order, each as "_lvl_<k>_<G>".
template <class F>
void each_slot(F&& f) {
  for (Group g : kAllGroups) {
    // Slots count from 1: group II, slot 1 gives "_lvl_1_II", which is level 5. Group III also
    // yields slots 3 and 4, levels 11 and 12.
    for (int k = 1; k <= kSlots; ++k) {
      f(Level{g, k}, "_lvl_" + std::to_string(k) + "_" + std::string(numeral(g)));
    }
  }
}

}  // namespace

std::string place_stem(Place place) {
  const int p = static_cast<int>(place);
  const int first_banner = static_cast<int>(Place::kBannerFirst);
  if (place == Place::kCountdown) return "objCounterDown";
  if (p >= first_banner && p < first_banner + kAchievements) {
    return std::string(key_stem(static_cast<Achievement>(p - first_banner)));
  }
  // Must come before the table lookup: kOut1 is 19, so place 22 gives "code_out_4", but as a table
  // index it would be 11, past the eight entries.
  if (p >= static_cast<int>(Place::kOut1)) return "code_out_" + std::to_string(p - static_cast<int>(Place::kOut1) + 1);
  constexpr std::array<const char*, 8> kOthers = {"score",       "code_hint",           "code_hint_1", "code_hint_2",
                                                  "code_hint_3", "code_pick_an_object", "code_sound",  "code_exit"};
  return kOthers[static_cast<std::size_t>(p - static_cast<int>(Place::kScore))];
}

void visit_progress_keys(GameState& state, const KeyVisitor& visit) {
  // With a default of 1, a file without this key starts with the sound on.
  visit("muted", state.muted, 1);
  each_slot([&](Level at, const std::string& tail) {
    for (Achievement kind : kAllAchievements) visit(std::string(key_stem(kind)) + tail, state.achievement(kind, at), 0);
  });
  for (int n = 1; n <= kLevels; ++n) {
    for (int s = 1; s <= kStars; ++s) {
      visit("starsL" + std::to_string(n) + "of" + std::to_string(s), state.star(n, s), 0);
    }
  }
  // Level 1 needs no key, and unlocked() indexes by the level number itself.
  for (int n = 2; n <= kPlayableLevels; ++n) visit("levelunlock" + std::to_string(n), state.unlocked(n), 0);
  for (int n = 1; n <= kLevels; ++n) visit("level" + std::to_string(n) + "objectsfound", state.found(n), 0);
  each_slot([&](Level at, const std::string& tail) { visit("ach_unlock" + tail, state.achievement_count(at), 0); });
  each_slot([&](Level at, const std::string& tail) { visit("bestscore" + tail, state.best_score(at), 0); });
}

void visit_layout_keys(GameState& state, const KeyVisitor& visit) {
  auto pair = [&](Place p) {
    visit(place_stem(p) + "_x", state.place(p).x, 0);
    visit(place_stem(p) + "_y", state.place(p).y, 0);
  };
  pair(Place::kCountdown);
  // The banners write their ten x keys before their ten y keys.
  for (Achievement kind : kAllAchievements)
    visit(place_stem(banner_place(kind)) + "_x", state.place(banner_place(kind)).x, 0);
  for (Achievement kind : kAllAchievements)
    visit(place_stem(banner_place(kind)) + "_y", state.place(banner_place(kind)).y, 0);
  // From the score to the last find-list slot, each x is followed by its y.
  for (int p = static_cast<int>(Place::kScore); p < kPlaces; ++p) pair(static_cast<Place>(p));
}

}  // namespace state
