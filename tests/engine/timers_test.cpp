/*
 * Pins down a new timer: idle, with -1 remaining, not 0.
 */
#include "engine/timers.h"

#include <gtest/gtest.h>

TEST(Timer, IdleUntilStarted) {
  engine::Timer t;
  EXPECT_TRUE(t.idle());
  EXPECT_EQ(t.remaining(), -1);
}
