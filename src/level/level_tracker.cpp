#include "level/level_tracker.h"

namespace level {

std::string Level_Tracker::type_name() const {
  return "Level_" + std::to_string(at_.slot) + "_Tracker" + std::string(state::suffix(at_.group));
}

}  // namespace level
