#include <gtest/gtest.h>

#include "engine/timers.h"

TEST(Timer, IdleUntilStarted) {
  engine::Timer t;
  EXPECT_TRUE(t.idle());
  EXPECT_EQ(t.remaining(), -1);
}
