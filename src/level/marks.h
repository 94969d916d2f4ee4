#pragma once

#include <string>

#include "engine/instance.h"

namespace level {

// The mark a judged press leaves at the pointer: it plays its animation once and goes.
class JudgingMark : public engine::Instance {
 public:
  void on_create() override;
  void on_animation_end() override;

 protected:
  static constexpr double kAnimationSpeed = 0.5;
  static constexpr int kInFront = -100;
};

// A press that followed a find.
class Code_Right : public JudgingMark {
 public:
  [[nodiscard]] std::string type_name() const override { return "Code_Right"; }
};

// A press that found nothing since the judging before it.
class Code_Wrong : public JudgingMark {
 public:
  [[nodiscard]] std::string type_name() const override { return "Code_Wrong"; }
};

}  // namespace level
