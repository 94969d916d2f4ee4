#include "level/marks.h"

#include "engine/world.h"

namespace level {

void JudgingMark::on_create() {
  set_sprite(type_name());
  frame_index = 0;
  image_speed = kAnimationSpeed;
  depth = kInFront;
}

void JudgingMark::on_animation_end() { world().destroy(*this); }

}  // namespace level
