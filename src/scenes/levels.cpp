// The ten level scenes, in the order in which each creates its instances: so a find is counted,
// rated, recorded and taken off the list in the frame of its press.
#include <array>
#include <string>

#include "achievements/placement.h"
#include "board/board.h"
#include "level/buttons.h"
#include "level/countdown.h"
#include "level/global_counter.h"
#include "level/hint.h"
#include "level/level_tracker.h"
#include "scenes/scenes.h"
#include "screens/background.h"

namespace scenes {

namespace {

// The top bar, y 0 to 100, from the left: exit, sound, score over countdown, the ten banners,
// the hint button and its lamps. The first level's places become everyone's.
constexpr engine::Point kExitAt{46, 50};
constexpr engine::Point kSoundAt{121, 50};
constexpr engine::Point kScoreAt{205, 16};  // the score's top-left corner
constexpr engine::Point kCountdownAt{205, 56};
constexpr engine::Point kHintAt{884, 50};
constexpr std::array<engine::Point, 3> kLampsAt = {{{950, 24}, {950, 50}, {950, 76}}};
// Over the picture's lower edge; it is not pressable.
constexpr engine::Point kPickPromptAt{500, 505};

void build_level(engine::World& world, state::GameState& state, int number) {
  const state::Level at = state::Level::of_number(number);
  const state::Group group = at.group;

  if (number == 1) achievements::place_capture(world, state);
  world.place<screens::Background>(0, 0, screens::Backdrop::kLevel, number);
  board::place_items(world, state, at);
  world.place<level::Global_Counter>(kScoreAt.x, kScoreAt.y, state, group);
  world.place<level::Level_Tracker>(0, 0, state, at);
  world.place<level::objCounterDown>(kCountdownAt.x, kCountdownAt.y, state);
  world.place<level::Code_Exit>(kExitAt.x, kExitAt.y, state, group);
  world.place<level::Code_Sound>(kSoundAt.x, kSoundAt.y, state, group);
  world.place<level::Code_Hint>(kHintAt.x, kHintAt.y, state, group);
  for (int lamp = 1; lamp <= 3; ++lamp) {
    const engine::Point p = kLampsAt[static_cast<std::size_t>(lamp - 1)];
    world.place<level::Code_Hint_Lamp>(p.x, p.y, state, group, lamp);
  }
  world.place<level::Code_Pick_Object>(kPickPromptAt.x, kPickPromptAt.y, state, group);
  board::place_initial_slots(world, state, at);
  achievements::place_banners(world, state, number);
}

}  // namespace

void add_level_scenes(engine::World& world, state::GameState& state) {
  for (int number = 1; number <= state::kPlayableLevels; ++number) {
    world.add_scene(level_scene(number), [&state, number](engine::World& w) { build_level(w, state, number); });
  }
}

}  // namespace scenes
