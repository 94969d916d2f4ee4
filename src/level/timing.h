#pragma once

namespace level {

// The game runs its levels at 30 frames a second; the level clock and the countdown agree on it.
constexpr int kSceneSpeed = 30;
constexpr double kFrameSeconds = 1.0 / kSceneSpeed;

// Sums of the clock's step carry rounding; values closer than this compare as equal.
constexpr double kClockTolerance = 1e-9;
[[nodiscard]] constexpr bool at_most(double value, double limit) { return value <= limit + kClockTolerance; }

}  // namespace level
