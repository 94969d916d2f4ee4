#pragma once

#include <chrono>
#include <cstdint>

namespace engine::sdl {

// Keeps the game at a fixed number of frames a second whatever the display does. Frame times
// are counted from an epoch, so rounding never adds up to a drift. A game that fell behind a
// little catches up; one that stalled for long drops what it missed rather than racing.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kFramesPerSecond = 30;
  static constexpr std::chrono::milliseconds kLongestCatchUp{250};

  explicit FramePacer(Clock::time_point start) { restart(start); }

  // How many frames are due by now; they count as run.
  int due(Clock::time_point now);
  // When the next frame falls due.
  [[nodiscard]] Clock::time_point next() const { return at(run_ + 1); }
  // Starts afresh without a backlog, as after the app comes back.
  void restart(Clock::time_point now) {
    epoch_ = now;
    run_ = 0;
  }

 private:
  [[nodiscard]] Clock::time_point at(std::int64_t frame) const {
    return epoch_ + std::chrono::nanoseconds(frame * 1'000'000'000LL / kFramesPerSecond);
  }

  Clock::time_point epoch_;
  std::int64_t run_ = 0;  // frames since the epoch
};

}  // namespace engine::sdl
