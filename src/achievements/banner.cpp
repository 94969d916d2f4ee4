#include "achievements/banner.h"

#include <algorithm>

#include "achievements/banner_kinds.h"

namespace achievements {

namespace {

constexpr int kWaitTimer = 0;  // from seeing the flag to the save and the drop
constexpr int kFallTimer = 1;  // the fall, up to the turn at the bottom
constexpr int kWaitFrames = 5;
constexpr int kFallFrames = 10;
constexpr double kSpeed = 10;      // units per frame, down and then up: 100 units in all
constexpr double kRestReach = 10;  // how far below its start y a rising banner is caught
constexpr double kWonFrame = 1;
constexpr double kArmed = 5;  // the value `first` takes
// In front of the picture and its items, so a dropping banner hides nothing behind it that could
// be found unseen; it takes no press, so what lies beneath can still be pressed.
constexpr int kDepth = -100;

}  // namespace

std::string Achievement_Banner::type_name_of(state::Achievement kind, state::Level at) {
  return "Code_" + std::string(banner_kind(kind).stem) + "_lvl_" + std::to_string(at.slot) + "_" +
         std::string(state::numeral(at.group));
}

std::string Achievement_Banner::sprite_of(state::Achievement kind, state::Group group) {
  const BannerKind& k = banner_kind(kind);
  std::string name = "Banner_" + std::string(k.stem);
  const bool still_somewhere = std::find(k.rests_still.begin(), k.rests_still.end(), true) != k.rests_still.end();
  if (still_somewhere && !k.rests_still[static_cast<std::size_t>(group)]) name += "_Rising";
  return name;
}

bool Achievement_Banner::won() const { return state().achievement(kind_, at_) == 1; }

void Achievement_Banner::on_create() {
  set_sprite(sprite_of(kind_, at_.group));
  depth = kDepth;
  image_speed = 0;
  stop = 0;
  first = 0;
}

void Achievement_Banner::on_step() {
  opacity = 1;
  if (won() && timers[kWaitTimer].idle() && first == 0) {
    timers[kWaitTimer].start(kWaitFrames);
    first = kArmed;
  }
  if (stop == 1 && y - ystart <= kRestReach) {
    y = ystart;
    if (banner_kind(kind_).rests_still[static_cast<std::size_t>(at_.group)]) vspeed = 0;
  }
}

void Achievement_Banner::on_timer(int index) {
  if (index == kWaitTimer) {
    save_all();
    if (timers[kFallTimer].idle()) timers[kFallTimer].start(kFallFrames);
    vspeed = kSpeed;
  } else if (index == kFallTimer) {
    stop = 1;
    frame_index = kWonFrame;
    vspeed = -kSpeed;
  }
}

}  // namespace achievements
