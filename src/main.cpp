// Forty Finds: the options, then the game in its window.

#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/sdl/folder_assets.h"
#include "engine/sdl/folder_lock.h"
#include "engine/sdl/folders.h"
#include "engine/sdl/window_loss.h"
#include "program.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kUsage =
    "Usage: forty-finds [--data-dir DIR] [--fullscreen]\n"
    "       forty-finds --help | --version\n"
    "\n"
    "  --data-dir DIR  keep settings.ini in DIR (made if missing) instead of the usual place\n"
    "  --fullscreen    fill the screen\n";

struct Options {
  std::optional<fs::path> data_dir;
  bool fullscreen = false;
};

int fail(const std::string& message) {
  std::cerr << "forty-finds: " << message << '\n';
  return 1;
}

std::optional<fs::path> data_folder(const Options& options) {
  fs::path folder;
  if (options.data_dir) {
    folder = *options.data_dir;
  } else if (char* pref = SDL_GetPrefPath("Tamrivel", "forty-finds")) {
    folder = pref;
    SDL_free(pref);
  } else {
    return std::nullopt;
  }
  std::error_code error;
  fs::create_directories(folder, error);
  if (!fs::is_directory(folder, error)) return std::nullopt;
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--version") {
      std::cout << "forty-finds " << FORTY_FINDS_VERSION << '\n';
      return 0;
    }
    if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--data-dir" && i + 1 < argc) {
      options.data_dir = argv[++i];
    } else if (arg.starts_with("--data-dir=") && arg.size() > std::string_view("--data-dir=").size()) {
      options.data_dir = std::string(arg.substr(std::string_view("--data-dir=").size()));
    } else {
      std::cerr << "forty-finds: unknown option " << arg << "\n" << kUsage;
      return 2;
    }
  }

  if (auto error = program::start_sdl()) return fail(*error);

  const auto assets_folder = engine::sdl::find_assets_folder();
  if (!assets_folder) return fail("cannot find the game's assets (sprites.ini) beside the program");
  const auto data = data_folder(options);
  if (!data) return fail("cannot make the folder for the player's progress");
  const engine::sdl::FolderLock lock(*data);
  if (lock.held_elsewhere()) return fail("the game is already running on " + data->string());

  int status = 0;
  try {
    const engine::sdl::FolderAssets assets(*assets_folder);
    const engine::sdl::Folders folders{*data, *assets_folder};
    program::Screen screen;
    if (auto error = program::open_screen(options.fullscreen, *assets_folder, screen)) return fail(*error);
    engine::sdl::WindowLoss loss(screen.window);
    {
      program::Program game(screen, assets, folders, loss);
      game.run();
    }
    // With the window gone under it, SDL's teardown could only fail on X errors, one of them
    // fatal; the progress is saved, so the game just ends.
    if (loss.lost()) return 0;
    program::close_screen(screen);
    loss.finish();
  } catch (const engine::AssetError& error) {
    status = fail(error.what());
  }
  program::stop_sdl();
  return status;
}
