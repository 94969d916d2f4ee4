#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/sdl/folder_assets.h"
#include "engine/sdl/folders.h"
#include "engine/sdl/layout.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/sdl_platform.h"
#include "program.h"
#include "scenes/game.h"

namespace bench {

// The process's own clocks and memory.
[[nodiscard]] double cpu_seconds();       // user and system time of every thread so far
[[nodiscard]] long peak_memory_kb();      // the most resident memory so far
[[nodiscard]] long resident_memory_kb();  // resident memory now
[[nodiscard]] long heap_in_use_kb();      // what is allocated and not yet freed

// SDL, the game's window and the baked assets, set up once for a whole run.
class Stage {
 public:
  Stage();
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  Stage(Stage&&) = delete;
  Stage& operator=(Stage&&) = delete;

  [[nodiscard]] const program::Screen& screen() const { return screen_; }
  [[nodiscard]] const engine::sdl::FolderAssets& assets() const { return *assets_; }
  [[nodiscard]] const std::filesystem::path& assets_folder() const { return assets_folder_; }
  [[nodiscard]] std::string renderer_name() const;
  // Where the scene lies in the window, as the game fits it.
  [[nodiscard]] engine::sdl::Layout layout() const;

 private:
  program::Screen screen_;
  std::filesystem::path assets_folder_;
  std::unique_ptr<engine::sdl::FolderAssets> assets_;
};

// An empty folder of the run's own for the player's files.
[[nodiscard]] std::filesystem::path fresh_folder(const std::string& name);
// Where the run keeps its folders; set once from the command line.
void set_data_root(std::filesystem::path root);

// The game and its renderer on the stage's window, frame after frame with no waiting in
// between: for measuring work, not pace.
class Rig {
 public:
  Rig(Stage& stage, const std::filesystem::path& data);

  void start() { game_.start(); }
  // One frame, drawn and shown if it changed.
  void frame();
  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
  // Runs frames until the scene is the one named, or gives up after a limit.
  void frames_until_scene(const std::string& scene);
  // A finger's press and lift on the 1000 x 600 display, seen by the next frame.
  void tap(engine::Point at);
  // Draws and shows the last frame's picture.
  void draw();

  [[nodiscard]] scenes::Game& game() { return game_; }
  [[nodiscard]] engine::World& world() { return game_.world(); }
  [[nodiscard]] long pictures() const { return pictures_; }

 private:
  engine::sdl::SdlPlatform platform_;
  scenes::Game game_;
  engine::sdl::Renderer renderer_;
  engine::sdl::Layout layout_;
  long pictures_ = 0;
};

// Where the buttons that lead into a level are, on the display.
constexpr engine::Point kTitlePlay{500, 330};
constexpr engine::Point kMapPlayWithCountdown{380, 535};
constexpr engine::Point kMapNextLevel{850, 235};
constexpr engine::Point kLevelExit{46, 50};

// The level the benchmarks play, and its background.
constexpr int kLevel = 1;
[[nodiscard]] std::string level_background(int level);

}  // namespace bench
