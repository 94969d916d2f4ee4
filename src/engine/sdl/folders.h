#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine::sdl {

// Where the game's files are: the player's own folder, laid over the read-only assets.
struct Folders {
  std::filesystem::path data;
  std::filesystem::path assets;

  // The player's copy of a file if there is one, else the assets' copy, else nothing. Names
  // that would leave the two folders are never found.
  [[nodiscard]] std::optional<std::filesystem::path> find(const std::string& name) const;
};

// The baked assets, wherever the game was started from: installed beside the program, the
// build's own folder, or where the build meant to install them.
[[nodiscard]] std::optional<std::filesystem::path> find_assets_folder();

// Whether a name stays inside the folder it is looked for in.
[[nodiscard]] bool is_plain_name(const std::string& name);

}  // namespace engine::sdl
