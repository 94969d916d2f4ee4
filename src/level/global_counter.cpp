#include "level/global_counter.h"

namespace level {

std::string Global_Counter::type_name() const { return "Global_Counter" + std::string(state::suffix(group_)); }

}  // namespace level
