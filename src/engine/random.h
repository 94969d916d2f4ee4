#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace engine {

class Random {
 public:
  void seed(std::uint64_t seed) { generator_.seed(seed); }
  void seed_at_random() {
    seed(fixed_ ? *fixed_ : (static_cast<std::uint64_t>(std::random_device{}()) << 32U) ^ std::random_device{}());
  }
  // Makes a run repeatable: seeding at random gives this seed from now on.
  void fix_random_seed(std::uint64_t seed) { fixed_ = seed; }
  // A whole number from 0 to n - 1.
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator_); }
  template <class T>
  void shuffle(std::vector<T>& list) {
    std::shuffle(list.begin(), list.end(), generator_);
  }

 private:
  std::mt19937_64 generator_{0};
  std::optional<std::uint64_t> fixed_;
};

}  // namespace engine
