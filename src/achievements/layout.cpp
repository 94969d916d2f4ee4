/*
 * Carries the places of level 1's objects over to the later levels through the layout held in the
 * game state. The capture object turns each place into a type name, finds that instance and stores
 * its position at once, then saves the layout when its timer runs. The creator object reads the
 * banner places back and makes one banner of each achievement there.
 */
#include "achievements/layout.h"

#include <array>

#include "achievements/banner.h"
#include "state/settings.h"

namespace achievements {

namespace {

constexpr int kWriteTimer = 0;
constexpr int kWriteDelay = 25;
constexpr state::Level kLevel1{state::Group::kI, 1};

}  // namespace

std::string captured_type(state::Place place) {
  using state::Place;
  if (place == Place::kCountdown) return "objCounterDown";
  const int p = static_cast<int>(place);
  const int first_banner = static_cast<int>(Place::kBannerFirst);
  // Achievement n sits at the first banner place plus n, so subtracting the first place gives the
  // achievement back.
  if (p >= first_banner && p < first_banner + state::kAchievements) {
    return Achievement_Banner::type_name_of(static_cast<state::Achievement>(p - first_banner), kLevel1);
  }
  // There is no upper bound here: a place from kOut1 on that matched nothing above gets a blank's
  // name, kOut1 itself giving "Blank_01_Code_Level_1".
  if (p >= static_cast<int>(Place::kOut1)) {
    return "Blank_0" + std::to_string(p - static_cast<int>(Place::kOut1) + 1) + "_Code_Level_1";
  }
  constexpr std::array<const char*, 8> kOthers = {"Global_Counter", "Code_Hint",        "Code_Hint_1", "Code_Hint_2",
                                                  "Code_Hint_3",    "Code_Pick_Object", "Code_Sound",  "Code_Exit"};
  // The distance from kScore is the index, so the names above must keep the order of the enum.
  return kOthers[static_cast<std::size_t>(p - static_cast<int>(Place::kScore))];
}

void Code_Create_Positions_1::on_create() {
  for (int p = 0; p < state::kPlaces; ++p) {
    const auto place = static_cast<state::Place>(p);
    // Every one of them stands in level 1; were one missing, its place keeps what it held.
    if (const engine::Instance* source = world().first(captured_type(place))) {
      state().place(place) = {source->x, source->y};
    }
  }
  timers[kWriteTimer].start(kWriteDelay);
}

void Code_Create_Positions_1::on_timer(int index) {
  if (index == kWriteTimer) state::Save_Layout(state(), settings());
}

void Code_Create_Positions::on_create() {
  const state::Level at = state::Level::of_number(number_);
  for (state::Achievement kind : state::kAllAchievements) {
    const state::Position place = state().place(state::banner_place(kind));
    world().create<Achievement_Banner>(place.x, place.y, state(), kind, at);
  }
}

}  // namespace achievements
