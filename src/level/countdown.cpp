#include "level/countdown.h"

#include <cstdio>

#include "level/global_counter.h"
#include "level/layout.h"
#include "level/timing.h"
#include "panels/level_end.h"
#include "panels/slide.h"

namespace level {

namespace {

constexpr double kTimeUp = 1;
constexpr double kLastSecondOfAMinute = 59;  // also the last minute of an hour

}  // namespace

void objCounterDown::on_create() {
  if (state().timer == 0) {
    timers[kRemove].start(kRemoveDelay);
    world().create<objCounterDrawNA>(x, y, state());
  }
  take_layout_place(*this, state().place(state::Place::kCountdown));
  gameover = 0;
  seconds = 0;
  minutes = kStartMinutes;
  hours = 0;
  timers[kTick].start(kSceneSpeed);
}

void objCounterDown::on_timer(int index) {
  if (index == kRemove) {
    world().destroy(*this);
    return;
  }
  if (index != kTick) return;
  seconds -= 1;
  if (seconds < 0) {
    seconds = kLastSecondOfAMinute;
    minutes -= 1;
  }
  if (minutes < 0) {
    minutes = kLastSecondOfAMinute;
    hours -= 1;
  }
  timers[kTick].start(kSceneSpeed);
  if (seconds == 0 && minutes == 0 && hours == 0) gameover = kTimeUp;
}

void objCounterDown::on_step() {
  Global_Counter* controller = world().first<Global_Counter>();
  if (controller != nullptr && gameover == kTimeUp && controller->gameover == 0 && state().over == 0) {
    // The panel saves and sets `over`, which ends this countdown below.
    world().create<panels::Code_Game_Over>(panels::kPanelStart.x, panels::kPanelStart.y, state());
    gameover = Global_Counter::kLevelOver;
    controller->gameover = Global_Counter::kLevelOver;
    // Held until a pinch or an item's removal frees it.
    controller->animationplaying = Global_Counter::kLevelOver;
  }
  if (state().over == 1) world().destroy(*this);
}

// Minutes and seconds, in the font and colour the score left.
void objCounterDown::on_draw(engine::Canvas& canvas) {
  if (state().timer != 1 || gameover != 0 || state().over != 0) return;
  char text[16];
  std::snprintf(text, sizeof text, "%02.0f:%02.0f", minutes, seconds);
  canvas.draw_text({x, y}, text);
}

void objCounterDrawNA::on_create() { take_layout_place(*this, state().place(state::Place::kCountdown)); }

void objCounterDrawNA::on_draw(engine::Canvas& canvas) { canvas.draw_text({x, y}, "N/A"); }

}  // namespace level
