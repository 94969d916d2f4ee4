/*
 * Measures whole runs in real time or over many visits, and returns them as named figures. Two of
 * the runs play the real game through its own loop, with a callback on every frame that presses
 * the way into the level, starts the meter once the level has settled and closes the game after
 * the last measured frame. The bare run counts its frames the same way but only draws one picture,
 * so the figures can be divided by each other. The visits run drives a Rig without pacing and
 * reads memory at three points.
 */
#include "window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <set>
#include <stdexcept>

#include "engine/sdl/frame_pacer.h"
#include "engine/sdl/window_loss.h"
#include "program.h"
#include "rig.h"
#include "scenes/scenes.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

// Frames before measuring, so that the first pictures' loading is not counted, and measured.
constexpr int kSettleFrames = 30;
// At 30 frames a second this is ten seconds of measuring.
constexpr int kMeasuredFrames = 300;
constexpr int kVisits = 200;
// Two rounds of the ten levels, so that first-time loading is over before the early reading is
// taken.
constexpr int kEarlyVisits = 20;
constexpr int kFramesInEachVisit = 10;
// Gives a scene two frames of its own before it is pressed.
constexpr int kPressAfterFrames = 2;

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Measures the process over the frames from a start frame on.
struct Meter {
  // Processor and wall time are differences from the start. Peak memory cannot be: it is the
  // highest since the process began, loading included, which is why each run needs its own
  // process.
  double cpu_start = 0;
  Clock::time_point wall_start;
  long frames = 0;
  long changed = 0;

  void start() {
    cpu_start = cpu_seconds();
    wall_start = Clock::now();
  }
  Figures finish(const Stage& stage) const {
    const double wall = seconds_since(wall_start);
    return {{"cpu_seconds", cpu_seconds() - cpu_start},
            {"wall_seconds", wall},
            {"frames", static_cast<double>(frames)},
            {"frames_per_second", static_cast<double>(frames) / wall},
            {"pictures", static_cast<double>(changed)},
            {"peak_memory_kb", static_cast<double>(peak_memory_kb())},
            {"software_renderer", stage.renderer_name() == "software" ? 1.0 : 0.0}};
  }
};

void push(scenes::Game& game, engine::TouchEvent::Kind kind, int finger, engine::Point at) {
  game.world().input().push({kind, finger, at});
}

// Plays into the level through the game's own loop, then measures it there. In every measured
// frame `in_level` may touch the game.
template <class InLevel>
Figures run_in_level(const std::string& name, InLevel in_level) {
  // The locals are destroyed in reverse, so the program goes before the stage whose window and
  // assets it uses.
  Stage stage;
  const engine::sdl::Folders folders{fresh_folder(name), stage.assets_folder()};
  engine::sdl::WindowLoss loss(stage.screen().window);
  program::Program program(stage.screen(), stage.assets(), folders, loss);
  const std::string level = scenes::level_scene(kLevel);
  Meter meter;
  Figures figures;
  // Must be set before run, which does not return until the game has ended.
  program.watch_frames([&](scenes::Game& game) {
    const engine::World& world = game.world();
    const auto frame = world.scene_frame();
    // Equality makes this a single press for each stay in the scene; a test for "at least" would
    // press again on every later frame.
    if (world.scene() == scenes::kTitle && frame == kPressAfterFrames) {
      push(game, engine::TouchEvent::Kind::kDown, 0, kTitlePlay);
      push(game, engine::TouchEvent::Kind::kUp, 0, {});
    }
    if (world.scene() == scenes::kMap && frame == kPressAfterFrames) {
      push(game, engine::TouchEvent::Kind::kDown, 0, kMapPlayWithCountdown);
      push(game, engine::TouchEvent::Kind::kUp, 0, {});
    }
    if (world.scene() != level) return;
    // The meter starts on frame 30 and counting on the next, so frames 31 to 330 make exactly 300.
    if (frame == kSettleFrames) meter.start();
    if (frame > kSettleFrames) {
      ++meter.frames;
      if (world.picture_changed()) ++meter.changed;
    }
    // The action's own count starts at 0 on the frame where the meter starts, so its opening move
    // comes before the first counted frame.
    if (frame >= kSettleFrames) in_level(game, frame - kSettleFrames);
    if (frame == kSettleFrames + kMeasuredFrames) {
      figures = meter.finish(stage);
      game.close();
    }
  });
  program.run();
  // The figures are filled only at the last measured frame, so an empty map means that the loop
  // ended early.
  if (figures.empty()) throw std::runtime_error("the game left the level before it was measured");
  return figures;
}

}  // namespace

Figures bare_loop() {
  Stage stage;
  const auto file = stage.assets_folder() / level_background(kLevel);
  SDL_Surface* surface = IMG_Load(file.c_str());
  if (surface == nullptr) throw std::runtime_error(file.string() + ": " + IMG_GetError());
  SDL_Renderer* renderer = stage.screen().renderer;
  // Made once, ahead of the loop, so the measured frames hold no loading.
  SDL_Texture* background = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  const engine::Rect area = stage.layout().scene;
  const SDL_FRect to{static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
                     static_cast<float>(area.h)};

  engine::sdl::FramePacer pacer(Clock::now());
  Meter meter;
  long frame = 0;
  while (frame < kSettleFrames + kMeasuredFrames) {
    const auto left = std::chrono::duration<double, std::milli>(pacer.next() - Clock::now()).count();
    SDL_Event event;
    // Sleeps until the next frame is due or an event comes. The wait is rounded up, 12.3 ms to 13,
    // because cutting it to 12 would wake too early and go round again for nothing. The events are
    // then emptied out and ignored, since any left in the queue would end the next wait at once.
    bool have =
        left > 0 ? SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(left))) != 0 : SDL_PollEvent(&event) != 0;
    while (have) have = SDL_PollEvent(&event) != 0;
    const int due = pacer.due(Clock::now());
    // An event can end the wait before a frame is due; then there is nothing to draw yet.
    if (due == 0) continue;
    // After a delay several frames can be due together. They are counted one by one, so that the
    // frame that starts the meter is never stepped over, but drawn once. A jump from 329 to 331
    // thus ends the run with 301 frames counted.
    for (int n = 0; n < due; ++n) {
      ++frame;
      if (frame == kSettleFrames) meter.start();
      if (frame > kSettleFrames) ++meter.frames;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopyF(renderer, background, nullptr, &to);
    SDL_RenderPresent(renderer);
    if (frame > kSettleFrames) ++meter.changed;
  }
  // Taken before the texture is freed, so that the freeing is not measured.
  Figures figures = meter.finish(stage);
  SDL_DestroyTexture(background);
  return figures;
}

Figures level_at_rest() {
  return run_in_level("at-rest", [](scenes::Game& /*game*/, long /*frame*/) {});
}

Figures level_moving() {
  // Two fingers go down together, which starts a pinch, then spread and close by turns, so
  // that the view changes in every frame.
  constexpr double kMiddle = 500;
  constexpr double kHeight = 300;
  return run_in_level("moving", [&](scenes::Game& game, long frame) {
    // Frame 0 puts the fingers down at x 400 and 600. Frame 1 moves them to 360 and 640, frame 2
    // back to 400 and 600, and so on, so their distance goes between 200 and 280 and no two frames
    // in a row are alike.
    const auto kind = frame == 0 ? engine::TouchEvent::Kind::kDown : engine::TouchEvent::Kind::kMove;
    const double half = frame % 2 == 0 ? 100 : 140;
    push(game, kind, 0, {kMiddle - half, kHeight});
    push(game, kind, 1, {kMiddle + half, kHeight});
  });
}

Figures level_visits() {
  Stage stage;
  const auto data = fresh_folder("visits");
  {
    // Every level open, so that the visits go round all ten.
    std::ofstream settings(data / "settings.ini");
    // The file is closed at the end of this block, and so is complete on disk before the game is
    // built on the folder.
    settings << "[Options]\n";
    for (int level = 2; level <= 10; ++level) settings << "levelunlock" << level << "=1\n";
  }
  Rig rig(stage, data);
  rig.start();
  rig.frames(kPressAfterFrames);
  rig.tap(kTitlePlay);
  rig.frames_until_scene(scenes::kMap);
  Figures figures;
  std::set<std::string> levels;
  for (int visit = 1; visit <= kVisits; ++visit) {
    rig.frames(kPressAfterFrames);
    // The first visit plays the level the map opens on; each later one steps to the next level
    // first.
    if (visit > 1) {
      rig.tap(kMapNextLevel);
      rig.frames(kPressAfterFrames);
    }
    rig.tap(kMapPlayWithCountdown);
    // One frame is enough to take the press and change the scene, so the check below can follow at
    // once.
    rig.frame();
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // the prefix.
    if (rig.world().scene().rfind("Level_", 0) != 0) throw std::runtime_error("the play press led to no level");
    levels.insert(rig.world().scene());
    rig.frames(kFramesInEachVisit);
    rig.tap(kLevelExit);
    rig.frames_until_scene(scenes::kMap);
    // One more frame on the map, so that each reading is taken at the same point of a visit and
    // shows growth, not a level still loaded.
    rig.frame();
    auto note = [&](const std::string& when) {
      figures["heap_kb_" + when] = static_cast<double>(heap_in_use_kb());
      figures["resident_kb_" + when] = static_cast<double>(resident_memory_kb());
    };
    if (visit == kEarlyVisits) note("early");
    // Visit 100. The middle reading shows whether memory climbs steadily or has levelled off.
    if (visit == kVisits / 2) note("halfway");
    if (visit == kVisits) note("last");
  }
  figures["visits"] = kVisits;
  // The set keeps each name once, so this tells how many different levels the visits reached.
  figures["levels_visited"] = static_cast<double>(levels.size());
  figures["instances_on_the_map"] = static_cast<double>(rig.world().instances().size());
  figures["peak_memory_kb"] = static_cast<double>(peak_memory_kb());
  return figures;
}

}  // namespace bench
