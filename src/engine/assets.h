#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace engine {

struct Sprite;

// Raised when a required asset is missing or damaged; the game cannot go on without it.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Sections of an INI data file, each a map of keys to their text.
using IniSections = std::map<std::string, std::map<std::string, std::string>>;

// The game's read-only assets.
class Assets {
 public:
  virtual ~Assets() = default;
  // Throws AssetError when there is no such sprite.
  [[nodiscard]] virtual const Sprite& sprite(const std::string& name) const = 0;
  [[nodiscard]] virtual bool has_sprite(const std::string& name) const = 0;
  // Reads a data file of the assets. Throws AssetError when it is missing or not INI.
  [[nodiscard]] virtual IniSections read_ini(const std::string& name) const = 0;
};

}  // namespace engine
