#include "level/global_counter.h"

#include <algorithm>
#include <cstdio>

#include "level/marks.h"
#include "level/timing.h"

namespace level {

namespace {

constexpr int kJudge = 0;  // timer
constexpr int kJudgeDelay = 5;
// Presses are judged only with the pointer strictly inside the picture.
constexpr double kPlayTop = 100;
constexpr double kPlayBottom = 533;
constexpr double kMissCost = 50;
// While the score is 0 the record stands above it, so that only a find makes the next press right.
constexpr double kRecordAtZero = 10;

}  // namespace

std::string Global_Counter::type_name() const { return "Global_Counter" + std::string(state::suffix(group_)); }

void Global_Counter::on_create() {
  GlobalCount = kNoFinds;
  newlevel = animationplaying = seconds = 0;
  globaltrack = kNoFinds;
  localcount = 0;
  world().score = 0;
  gameover = stars1 = stars2 = stars3 = stars4 = stars5 = 0;
  state().zoom = 0;
  objectkilled = kNoFinds;
  five_finds = {};
  ten_finds = {};
}

void Global_Counter::on_press_anywhere() {
  // A press during a pending judging is not judged by itself.
  if (timers[kJudge].idle()) timers[kJudge].start(kJudgeDelay);
}

void Global_Counter::on_timer(int index) {
  if (index == kJudge) judge();
}

// Five frames after a press: right if the score rose since the latest judging, else a miss.
// What was pressed is not looked at, only where the pointer is now.
void Global_Counter::judge() {
  const engine::Point at = world().input().pointer().scene;
  const bool in_picture = at.y > kPlayTop && at.y < kPlayBottom;
  const bool sound_setting_valid = state().muted == 0 || state().muted == 1;
  if (!in_picture || animationplaying != 0 || state().zoom != 0 || !sound_setting_valid) return;
  if (world().score > Old_Score) {
    world().create<Code_Right>(at.x, at.y);
    Old_Score = world().score;
    play("Right");
  } else {
    world().score -= kMissCost;
    world().create<Code_Wrong>(at.x, at.y);
    Old_Score = world().score;
    play("Wrong");
  }
}

void Global_Counter::on_step() {
  if (world().score <= 0) {
    Old_Score = kRecordAtZero;
    world().score = 0;
  }
  seconds += kFrameSeconds;
  test_achievements();
  rate();
  reach_new_level();
  take_find_times();
}

// A find reaches the windows and the streak at the end of the frame handler that notices it,
// so their tests see it one frame later.
void Global_Counter::take_find_times() {
  if (GlobalCount > objectkilled) {
    five_finds.enter(seconds);
    ten_finds.enter(seconds);
  }
  if (GlobalCount > globaltrack) {
    globaltrack = GlobalCount;
    localcount += 1;
  }
  if (objectkilled < GlobalCount) objectkilled = GlobalCount;
}

void Global_Counter::on_draw(engine::Canvas& canvas) {
  const state::Position& place = state().place(state::Place::kScore);
  const engine::Point at = place.captured() ? engine::Point{place.x, place.y} : engine::Point{x, y};
  char text[16];
  std::snprintf(text, sizeof text, "%05.0f", std::max(0.0, world().score));
  // The countdown draws its text after this with the font and colour left here.
  canvas.set_font("score");
  canvas.set_colour(engine::kBlack);
  canvas.set_align(engine::Align::kStart, engine::Align::kStart);
  canvas.draw_text(at, text);
}

}  // namespace level
