#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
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

// News of the app going away (true) and coming back (false), every piece in the order it came.
// The event watch that brings it may run on another thread.
class AwayNews {
 public:
  void add(bool away);
  [[nodiscard]] std::optional<bool> first() const;
  void drop_first();

 private:
  mutable std::mutex mutex_;
  std::deque<bool> news_;
};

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
  void take_away_news();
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
  AwayNews away_news_;
};

}  // namespace program
