#pragma once

#include <string>
#include <string_view>

#include "state/game_object.h"
#include "state/levels.h"

namespace achievements {

// The banner of one achievement of one level (`Code_<Kind>_lvl_<k>_<G>`). It shows the
// achievement not yet won; once its flag is 1 it waits, saves the progress, drops, turns to the
// won picture and rises back. Flags are never cleared, so a won banner plays again at every start
// of its level. It only shows: it takes no press and changes nothing but itself.
class Achievement_Banner : public state::GameObject {
 public:
  Achievement_Banner(state::GameState& state, state::Achievement kind, state::Level at)
      : GameObject(state), kind_(kind), at_(at) {}

  [[nodiscard]] static std::string type_name_of(state::Achievement kind, state::Level at);
  // The sprite of the kind's banners in a level group: frame 0 not won, frame 1 won. A kind that
  // rests still in some groups and rises in others has a second picture for the groups where it
  // rises (`Banner_<Kind>_Rising`), as its won frame is drawn in another place inside the box.
  [[nodiscard]] static std::string sprite_of(state::Achievement kind, state::Group group);

  [[nodiscard]] std::string type_name() const override { return type_name_of(kind_, at_); }
  [[nodiscard]] state::Achievement kind() const { return kind_; }
  [[nodiscard]] state::Level level() const { return at_; }

  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;

  double stop = 0;   // 1 from the turn at the bottom on: the banner may come to rest
  double first = 0;  // 5 once the drop is under way; an instance drops at most once

 private:
  [[nodiscard]] bool won() const;

  state::Achievement kind_;
  state::Level at_;
};

}  // namespace achievements
