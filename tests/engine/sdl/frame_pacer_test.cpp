#include "engine/sdl/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using engine::sdl::FramePacer;
using namespace std::chrono_literals;

const FramePacer::Clock::time_point kStart{};

TEST(FramePacer, ThirtyFramesASecondWithoutDriftWhateverTheDisplayWakesItAt) {
  // Woken at 60 Hz, at 144 Hz and at an odd rate for ten minutes: 18000 frames each time.
  for (const auto tick : {16'666'667ns, 6'944'444ns, 7'000'001ns}) {
    FramePacer pacer(kStart);
    long long frames = 0;
    for (auto now = kStart; now <= kStart + 600s + 20ms; now += tick) {
      const int due = pacer.due(now);
      EXPECT_LE(due, 1);
      frames += due;
    }
    EXPECT_EQ(frames, 18000) << tick.count();
  }
}

TEST(FramePacer, NothingIsDueBeforeItsTime) {
  FramePacer pacer(kStart);
  EXPECT_EQ(pacer.due(kStart + 33ms), 0);
  EXPECT_EQ(pacer.next(), kStart + 33'333'333ns);
  EXPECT_EQ(pacer.due(kStart + 34ms), 1);
  EXPECT_EQ(pacer.due(kStart + 35ms), 0);
}

TEST(FramePacer, AShortDelayIsCaughtUpALongStallIsDropped) {
  FramePacer pacer(kStart);
  EXPECT_EQ(pacer.due(kStart + 200ms), 6);  // a little behind: every frame runs
  EXPECT_EQ(pacer.due(kStart + 5s), 1);     // stalled: one frame, the backlog is gone
  EXPECT_EQ(pacer.due(kStart + 5s + 20ms), 0);
  EXPECT_EQ(pacer.due(kStart + 5s + 34ms), 1);
}

TEST(FramePacer, ARestartLeavesNoBacklog) {
  FramePacer pacer(kStart);
  pacer.restart(kStart + 200ms);
  EXPECT_EQ(pacer.due(kStart + 200ms), 0);
  EXPECT_EQ(pacer.due(kStart + 234ms), 1);
}

}  // namespace
