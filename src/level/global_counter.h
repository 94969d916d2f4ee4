#pragma once

#include <string>

#include "state/game_object.h"
#include "state/levels.h"

namespace level {

// The level controller, one for each level group (`Global_Counter`, `Global_Counter_II`,
// `Global_Counter_III`): score, press judging, level clock, achievements and star rating.
class Global_Counter : public state::GameObject {
 public:
  Global_Counter(state::GameState& state, state::Group group) : GameObject(state), group_(group) {}
  [[nodiscard]] std::string type_name() const override;
  [[nodiscard]] state::Group group() const { return group_; }

  // What other objects of the level read and write.
  double GlobalCount = 6;       // finds plus 6
  double animationplaying = 0;  // the input lock
  double gameover = 0;
  double localcount = 0;
  double newlevel = 0;
  double stars1 = 0;
  double stars2 = 0;
  double stars3 = 0;
  double stars4 = 0;
  double stars5 = 0;

 private:
  state::Group group_;
};

}  // namespace level
