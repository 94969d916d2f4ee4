#include "engine/sdl/folders.h"

#include <system_error>

namespace engine::sdl {

bool is_plain_name(const std::string& name) {
  if (name.empty()) return false;
  const std::filesystem::path path(name);
  if (path.is_absolute()) return false;
  for (const auto& part : path) {
    if (part == "..") return false;
  }
  return true;
}

std::optional<std::filesystem::path> Folders::find(const std::string& name) const {
  if (!is_plain_name(name)) return std::nullopt;
  for (const auto* folder : {&data, &assets}) {
    if (folder->empty()) continue;
    std::error_code error;
    auto path = *folder / name;
    if (std::filesystem::is_regular_file(path, error)) return path;
  }
  return std::nullopt;
}

}  // namespace engine::sdl
