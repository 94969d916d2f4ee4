#include "board/hidden_item.h"

#include <array>
#include <utility>

#include "board/item_label.h"
#include "board/names.h"
#include "board/neighbours.h"

namespace board {

namespace {

constexpr int kRemove = 0;    // the frame after its find
constexpr int kRed = 5;       // runs when the flash turns red
constexpr int kUntinted = 6;  // runs when it turns back

constexpr double kFindScore = 250;
constexpr double kLocked = 1;
constexpr double kFree = 0;
constexpr double kFlashScale = 1.5;
constexpr int kUntintedFrames = 15;
// Groups I and II keep the red half one frame shorter than group III does.
constexpr std::array<int, state::kGroups> kRedFrames = {14, 14, 15};

}  // namespace

Hidden_Item::Hidden_Item(state::GameState& state, state::Group group, int item, std::string name, std::string sprite)
    : GameObject(state), group_(group), item_(item), name_(std::move(name)), sprite_(std::move(sprite)) {}

std::string Hidden_Item::type_name() const { return item_type(group_, item_); }

void Hidden_Item::on_create() {
  HintUsed = 0;
  L = 0;
  on = 0;
  set_sprite(sprite_);
}

void Hidden_Item::on_step() {
  if (pressed() && L == 1) {
    const auto* counter = controller(world(), group_);
    if (counter != nullptr && counter->animationplaying == kFree) find();
  }
  flash();
}

// A press that went down in this frame anywhere on an instance of this item's type.
bool Hidden_Item::pressed() const {
  const engine::Finger& pointer = world().input().pointer();
  return pointer.pressed && world().any_covers(type_name(), pointer.scene);
}

void Hidden_Item::find() {
  auto& counter = *controller(world(), group_);
  // Holding the lock for the rest of the frame lets one press find one item only.
  counter.animationplaying = kLocked;
  world().score += kFindScore;
  L = 0;
  counter.GlobalCount += 1;
  // Written through the slot-1 label type, so it reaches the label of whichever level is played.
  each_of<Item_Label>(world(), label_type({group_, 1}, item_), [&](Item_Label& label) {
    label.L_Dead = 1;
    label.found_count = counter.GlobalCount;
  });
  timers[kRemove].start(1);
}

void Hidden_Item::flash() {
  if (HintUsed != 1) return;
  if (timers[kRed].idle() && timers[kUntinted].idle()) {
    timers[kRed].start(kUntintedFrames);
    on = 1;
  }
  scale_x = kFlashScale;
  scale_y = kFlashScale;
  rotation = 0;
}

void Hidden_Item::on_timer(int index) {
  switch (index) {
    case kRemove:
      if (auto* counter = controller(world(), group_)) counter->animationplaying = kFree;
      world().destroy(*this);
      break;
    case kRed:
      tint = engine::kRed;
      opacity = 1;
      timers[kUntinted].start(kRedFrames[static_cast<std::size_t>(group_)]);
      break;
    case kUntinted:
      tint = engine::kWhite;
      opacity = 1;
      timers[kRed].start(kUntintedFrames);
      break;
    default:
      break;
  }
}

}  // namespace board
