/*
 * Keeps a countdown as the absolute frame it falls due, so waiting costs no per-frame update.
 */
#include "engine/timers.h"

namespace engine {

void Timer::start(int frames) {
  if (frames <= 0 || clock_ == nullptr) {
    due_ = kIdle;
    return;
  }
  due_ = *clock_ + frames;
}

int Timer::remaining() const {
  if (idle() || clock_ == nullptr) return -1;
  return static_cast<int>(due_ - *clock_);
}

}  // namespace engine
