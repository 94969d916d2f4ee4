#include "engine/sdl/frame_pacer.h"

namespace engine::sdl {

int FramePacer::due(Clock::time_point now) {
  if (now < next()) return 0;
  if (now - next() > kLongestCatchUp) {
    // One frame now, and the count starts again from it.
    restart(now);
    return 1;
  }
  const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(now - epoch_).count();
  const std::int64_t reached = since * kFramesPerSecond / 1'000'000'000LL;
  const auto frames = static_cast<int>(reached - run_);
  run_ = reached;
  return frames;
}

}  // namespace engine::sdl
