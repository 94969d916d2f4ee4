#pragma once

#include <optional>
#include <string>

#include "engine/instance.h"

namespace screens {

// The screens and levels that have a background picture of their own.
enum class Backdrop { kMainScreen, kHelpScreen, kLevelMap, kLevel };

// The picture behind a screen or a level, from its JPEG in the player's folder or the assets.
// It is looked for once, when the scene starts, and drawn while the file is still there.
class Background : public engine::Instance {
 public:
  explicit Background(Backdrop screen, int level = 0) : screen_(screen), level_(level) {}

  [[nodiscard]] std::string type_name() const override;
  [[nodiscard]] std::string file() const;
  void on_create() override;
  void on_draw(engine::Canvas& canvas) override;
  void on_scene_end() override;

 private:
  Backdrop screen_;
  int level_;                      // 1 to 10 for a level's picture
  std::optional<std::string> bg_;  // the picture, when its file was there at the start
};

}  // namespace screens
