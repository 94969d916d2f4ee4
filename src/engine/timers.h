#pragma once

#include <array>
#include <cstdint>

namespace engine {

constexpr int kTimerCount = 12;

// One countdown timer of an instance. Started at n, its handler runs n frames later, whichever
// handler started it; started again, the new count replaces the old. Idle is -1.
class Timer {
 public:
  void start(int frames);
  void stop() { due_ = kIdle; }
  [[nodiscard]] bool idle() const { return due_ == kIdle; }
  // Frames left until it runs, or -1 when idle.
  [[nodiscard]] int remaining() const;

 private:
  friend class World;
  static constexpr std::int64_t kIdle = -1;
  const std::int64_t* clock_ = nullptr;  // the world's frame counter
  std::int64_t due_ = kIdle;
};

using Timers = std::array<Timer, kTimerCount>;

}  // namespace engine
