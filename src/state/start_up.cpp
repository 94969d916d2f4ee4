#include "state/start_up.h"

#include <cstdint>

#include "state/settings.h"

namespace state {

void Global_Variables::on_create() {
  Load_Settings(state(), settings());
  // The clock seed is as the game always did it; the random one at once replaces it, so no two
  // starts shuffle alike.
  const engine::ClockTime now = world().platform().now();
  world().random().seed(static_cast<std::uint64_t>(now.second) * static_cast<std::uint64_t>(now.minute) *
                        static_cast<std::uint64_t>(now.hour));
  world().random().seed_at_random();
  state().level = 0;
  state().timer = 0;
  state().win8phone = 0;
}

void ADs_Variables_NEVER_DELETE::on_create() {
  state().over = 0;
  state().play = 1;
  state().amazon = 0;
  state().ios = 0;
}

}  // namespace state
