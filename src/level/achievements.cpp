// The achievements, the star rating and the new-level point: steps of the controller's frame.
#include "level/global_counter.h"
#include "level/group_lookup.h"
#include "level/hint.h"
#include "level/timing.h"
#include "panels/level_end.h"
#include "panels/new_level.h"
#include "panels/slide.h"

namespace level {

namespace {

using state::Achievement;

constexpr double kScoreFor5000 = 5000;
constexpr double kScoreFor10000 = 10000;
constexpr double kScoreFor1000In10 = 1000;
constexpr double kFastLevelSeconds = 300;
constexpr double kQuickStartSeconds = 10;
constexpr double kWindowSeconds = 30;
constexpr double kStreakWithoutHint = 20;
constexpr double kFindsForNewLevel = 30;
constexpr int kSlotsWithAchievements = state::kSlots;

// Wins a window's achievement when its finds lie within 30 seconds; a full window that does not
// drops its oldest find. A won window stays full and takes no more finds.
template <std::size_t N>
bool window_won(FindWindow<N>& window) {
  if (!window.full()) return false;
  if (at_most(window.span(), kWindowSeconds)) return true;
  window.shift();
  return false;
}

}  // namespace

// The flag of the slot being played, raised once; `level` holds the slot during play.
void Global_Counter::award(Achievement kind) {
  const double slot = state().level;
  if (slot < 1 || slot > kSlotsWithAchievements || slot != static_cast<int>(slot)) return;
  const state::Level at{group_, static_cast<int>(slot)};
  double& flag = state().achievement(kind, at);
  if (flag != 0) return;
  flag = 1;
  state().achievement_count(at) += 1;
}

bool Global_Counter::no_hint_spent() const {
  const Code_Hint* hint = of_group<Code_Hint>(world(), group_);
  return hint != nullptr && hint->HintCounter == Code_Hint::kHintsAtStart;
}

void Global_Counter::test_achievements() {
  const double score = world().score;
  const bool all_found = GlobalCount == kAllFound;
  if (score >= kScoreFor5000) award(Achievement::kScore5000);
  if (score >= kScoreFor10000) award(Achievement::kScore10000);
  // Every miss after the first find costs points, so the full score means no mistakes.
  if (score >= kScoreFor10000) award(Achievement::kNoMistakes);
  if (all_found && no_hint_spent()) award(Achievement::kNoHint);
  if (at_most(seconds, kFastLevelSeconds) && all_found) award(Achievement::kLevelIn5Minutes);
  if (window_won(five_finds)) award(Achievement::kObjects5In30);
  if (window_won(ten_finds)) award(Achievement::kObjects10In30);
  if (at_most(seconds, kQuickStartSeconds) && score >= kScoreFor1000In10) award(Achievement::kScore1000In10);
  if (localcount >= kStreakWithoutHint) award(Achievement::kNoHint20);
}

// All 40 found: two to five stars by time and score, once.
void Global_Counter::rate() {
  if (GlobalCount != kAllFound || gameover != 0) return;
  const double score = world().score;
  const bool fast = at_most(seconds, kFastLevelSeconds);
  if (fast && score >= kScoreFor10000) {
    stars5 = 1;
    show_level_clear(5);
    award(Achievement::kFiveStars);
  } else if (fast && score >= kScoreFor5000) {
    stars4 = 1;
    show_level_clear(4);
  } else if (score >= kScoreFor5000) {
    stars3 = 1;
    show_level_clear(3);
  } else {
    stars2 = 1;
    show_level_clear(2);
  }
  gameover = kLevelOver;
}

// The panel saves, ends the countdown and leads to the map on the next press.
void Global_Counter::show_level_clear(int stars) {
  world().create<panels::Code_Level_Clear_Stars>(panels::kPanelStart.x, panels::kPanelStart.y, state(), stars, group_);
}

void Global_Counter::show_new_level() {
  world().create<panels::Code_New_Level>(panels::kPanelStart.x, panels::kPanelStart.y, state(), group_);
}

// Thirty finds while the next level is still locked: one star, and the new-level panel.
void Global_Counter::reach_new_level() {
  if (GlobalCount < kNoFinds + kFindsForNewLevel || newlevel != 0) return;
  newlevel = 1;
  stars1 = 1;
  show_new_level();
}

}  // namespace level
