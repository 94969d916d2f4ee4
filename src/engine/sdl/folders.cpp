/*
 * Looks files up by name, the player's folder first and then the assets, and finds the assets
 * folder itself by trying a list of places in order. Both searches stop at the first hit.
 */
#include "engine/sdl/folders.h"

#include <SDL.h>

#include <system_error>
#include <vector>

namespace engine::sdl {

bool is_plain_name(const std::string& name) {
  if (name.empty()) return false;
  const std::filesystem::path path(name);
  if (path.is_absolute()) return false;
  for (const auto& part : path) {
    // Whole parts are compared, so "a..b" passes while "a/../b" is refused, even though it would
    // end up inside.
    if (part == "..") return false;
  }
  return true;
}

std::optional<std::filesystem::path> Folders::find(const std::string& name) const {
  if (!is_plain_name(name)) return std::nullopt;
  for (const auto* folder : {&data, &assets}) {
    // An empty folder would leave the bare name, which is looked up in the working directory.
    if (folder->empty()) continue;
    std::error_code error;
    auto path = *folder / name;
    if (std::filesystem::is_regular_file(path, error)) return path;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> find_assets_folder() {
  std::vector<std::filesystem::path> places;
  if (char* base = SDL_GetBasePath()) {
    const std::filesystem::path program = base;
    SDL_free(base);
    places.push_back(program / ".." / "share" / "forty-finds");
    places.push_back(program / "assets");
  }
  places.emplace_back(FORTY_FINDS_ASSETS_DIR);
  places.emplace_back(FORTY_FINDS_INSTALLED_ASSETS_DIR);
  for (const auto& place : places) {
    std::error_code error;
    if (std::filesystem::is_regular_file(place / "sprites.ini", error)) {
      return std::filesystem::weakly_canonical(place, error);
    }
  }
  return std::nullopt;
}

}  // namespace engine::sdl
