#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/sdl/folder_assets.h"
#include "engine/sdl/folders.h"
#include "engine/sdl/input_translator.h"
#include "engine/sdl/layout.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/sdl/window_loss.h"
#include "scenes/game.h"

// The game's window and the loop that runs it at 30 frames a second. The game's program and the
// benchmarks both run this.
namespace program {

// Sets up SDL for the game, or says why it cannot.
std::optional<std::string> start_sdl();
void stop_sdl();

// The window and what draws in it.
struct Screen {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};
// Opens the game's window at its first size, with the icon from the assets, or says why it
// cannot.
std::optional<std::string> open_screen(bool fullscreen, const std::filesystem::path& assets_folder, Screen& screen);
void close_screen(Screen& screen);

// The game in its window: the loop runs a frame each time one falls due, draws only a picture
// that changed, and sleeps in between.
class Program {
 public:
  Program(const Screen& screen, const engine::sdl::FolderAssets& assets, const engine::sdl::Folders& folders,
          engine::sdl::WindowLoss& loss);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  Program(Program&&) = delete;
  Program& operator=(Program&&) = delete;

  void run();
  // Called after every frame the loop runs, before the picture is drawn.
  void watch_frames(std::function<void(scenes::Game&)> watch) { watch_ = std::move(watch); }

 private:
  bool handle_events(int wait_ms);
  void window_event(const SDL_WindowEvent& e);
  void redraw_now();
  void measure();
  void draw();

  SDL_Window* window_;
  engine::sdl::WindowLoss& loss_;
  engine::sdl::SdlPlatform platform_;
  scenes::Game game_;
  engine::sdl::Renderer renderer_;
  engine::sdl::InputTranslator input_;
  engine::sdl::Layout layout_;
  std::function<void(scenes::Game&)> watch_;
  std::atomic<int> away_request_{-1};  // -1 nothing new, 0 back, 1 away
};

}  // namespace program
