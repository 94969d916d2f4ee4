#pragma once

#include <map>
#include <string>

#include "rig.h"

namespace bench {

// The benchmarks that time one piece of work against its bare counterpart, in the run's own
// process and window. Each is named as the table below names it.
void register_work(Stage& stage);

// Gets the median time of every benchmark as it is reported, in microseconds.
class Results {
 public:
  void put(const std::string& name, double microseconds) { times_[name] = microseconds; }
  [[nodiscard]] double get(const std::string& name) const;

 private:
  std::map<std::string, double> times_;
};

}  // namespace bench
