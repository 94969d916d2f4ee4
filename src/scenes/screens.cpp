#include "scenes/screens.h"

#include "promo/placement.h"
#include "screens/background.h"
#include "screens/help.h"
#include "screens/map_buttons.h"
#include "screens/map_display.h"
#include "screens/map_selection.h"
#include "screens/scene_names.h"
#include "screens/title.h"
#include "state/start_up.h"

namespace scenes {

namespace {

using engine::Point;

// The title. The store button is to stand between help and the bottom edge.
constexpr Point kPlayAt{500, 330};
constexpr Point kHelpAt{500, 450};
constexpr Point kSoundAt{80, 540};
constexpr Point kExitAt{920, 540};

// The level map. Every level's six displays stand where level 1's do.
constexpr Point kPreviewAt{500, 235};
constexpr Point kStarsAt{500, 405};
constexpr Point kObjectsAt{300, 440};  // the counters' top left corners
constexpr Point kAchieveAt{455, 440};
constexpr Point kScoreAt{590, 440};
constexpr Point kNextAt{150, 235};      // lowers the level number: the left arrow
constexpr Point kPreviousAt{850, 235};  // the right arrow
constexpr Point kPlayWithTimerAt{380, 535};
constexpr Point kPlayNoTimerAt{620, 535};
constexpr Point kMapExitAt{70, 60};

// The game's state is loaded once a run, before the title first shows; the run's flags are
// set then too, and again whenever the map opens. Whatever else must live for the whole run
// starts here.
void place_start_up(engine::World& world, state::GameState& state) {
  if (world.exists("Global_Variables")) return;
  world.place<state::Global_Variables>(0, 0, state);
  world.place<state::ADs_Variables_NEVER_DELETE>(0, 0, state);
  promo::place_start_up(world, state);
}

void build_title(engine::World& world, state::GameState& state) {
  place_start_up(world, state);
  world.place<screens::Background>(0, 0, screens::Backdrop::kMainScreen);
  world.place<screens::Code_Play_Button>(kPlayAt.x, kPlayAt.y, state);
  world.place<screens::Code_Help_Button>(kHelpAt.x, kHelpAt.y, state);
  world.place<screens::Code_Sound_Button>(kSoundAt.x, kSoundAt.y, state);
  world.place<screens::Code_Exit_Button>(kExitAt.x, kExitAt.y, state);
  promo::place_more_apps(world, state);
}

void build_help(engine::World& world, state::GameState& state) {
  world.place<screens::Background>(0, 0, screens::Backdrop::kHelpScreen);
  world.place<screens::Mouse_Clicked_Exit>(0, 0, state);
}

// Level 1's display of each kind comes first, since the others take its place.
template <class Display, class... Args>
void place_for_every_level(engine::World& world, state::GameState& state, Point at, Args... args) {
  for (int level = 1; level <= screens::kMapLevels; ++level) world.place<Display>(at.x, at.y, state, level, args...);
}

void build_map(engine::World& world, state::GameState& state) {
  world.place<state::ADs_Variables_NEVER_DELETE>(0, 0, state);
  world.place<screens::Background>(0, 0, screens::Backdrop::kLevelMap);
  place_for_every_level<screens::Level_Map_Image>(world, state, kPreviewAt);
  place_for_every_level<screens::Map_Lock>(world, state, kPreviewAt);
  place_for_every_level<screens::Level_Stars>(world, state, kStarsAt);
  place_for_every_level<screens::Level_Tally>(world, state, kObjectsAt, screens::Tally::kObjects);
  place_for_every_level<screens::Level_Tally>(world, state, kAchieveAt, screens::Tally::kAchieve);
  place_for_every_level<screens::Level_Tally>(world, state, kScoreAt, screens::Tally::kScore);
  world.place<screens::Map_Arrow>(kNextAt.x, kNextAt.y, state, screens::Step::kDown);
  world.place<screens::Map_Arrow>(kPreviousAt.x, kPreviousAt.y, state, screens::Step::kUp);
  world.place<screens::Play_Button>(kPlayWithTimerAt.x, kPlayWithTimerAt.y, state, true);
  world.place<screens::Play_Button>(kPlayNoTimerAt.x, kPlayNoTimerAt.y, state, false);
  world.place<screens::Code_Map_Exit>(kMapExitAt.x, kMapExitAt.y, state);
}

}  // namespace

void add_screens(engine::World& world, state::GameState& state) {
  world.add_scene(screens::kMainScreen, [&state](engine::World& w) { build_title(w, state); });
  world.add_scene(screens::kHelpScreen, [&state](engine::World& w) { build_help(w, state); });
  world.add_scene(screens::kLevelMapScreen, [&state](engine::World& w) { build_map(w, state); });
}

}  // namespace scenes
