#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/assets.h"
#include "engine/sprite.h"

namespace engine::sdl {

// A font the game draws with; its size is in scene units.
struct FontFile {
  std::filesystem::path file;
  double size = 0;
};

// The baked assets folder: sprites.ini with the frames and collision shapes under sprites/,
// the data files, fonts.ini and the sounds. Everything the game cannot go without is read and
// checked at once; the pictures themselves are loaded when they are first drawn.
class FolderAssets : public Assets {
 public:
  // Throws AssetError naming the file and what is wrong with it.
  explicit FolderAssets(std::filesystem::path folder);

  [[nodiscard]] const Sprite& sprite(const std::string& name) const override;
  [[nodiscard]] bool has_sprite(const std::string& name) const override;
  [[nodiscard]] IniSections read_ini(const std::string& name) const override;

  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
  [[nodiscard]] std::filesystem::path frame_file(const Sprite& sprite, int frame) const;
  [[nodiscard]] const std::map<std::string, FontFile>& fonts() const { return fonts_; }
  [[nodiscard]] std::filesystem::path sound_file(const std::string& name) const;

 private:
  void load_sprites();
  void load_fonts();

  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<Sprite>> sprites_;
  std::map<std::string, FontFile> fonts_;
};

}  // namespace engine::sdl
