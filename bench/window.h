#pragma once

#include <map>
#include <string>

namespace bench {

// Runs that need a process of their own, since they measure the whole process: its CPU time
// over a number of real-time frames and its peak memory. Each prints its figures as
// "name value" lines.
using Figures = std::map<std::string, double>;

// The background of the level drawn and shown 30 times a second, and nothing else.
Figures bare_loop();
// The game through its own loop, entered by presses as a player would, then left alone in the
// level with the countdown running, or with two fingers pinching in every frame.
Figures level_at_rest();
Figures level_moving();
// The game in and out of every level, over and over, frame after frame.
Figures level_visits();

}  // namespace bench
