/*
 * Reads sprites.ini and fonts.ini while the object is constructed and turns each section into a
 * map entry under the section's name. The first problem found throws AssetError, so an object that
 * exists has passed these checks. Later lookups only read the maps, while read_ini goes back to
 * the disk on each call.
 */
#include "engine/sdl/folder_assets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <system_error>

#include "engine/sdl/disk_ini.h"

namespace engine::sdl {

namespace {

// A number of a section, which must be there and be finite.
double number(const IniSections::mapped_type& section, const std::string& key, const std::string& where) {
  const auto found = section.find(key);
  // A missing key and text that does not parse both end as an empty optional, so one test below
  // covers them. NaN has to be stopped here too, since it would slip past later checks such as
  // width <= 0.
  const auto value = found == section.end() ? std::nullopt : parse_number(found->second);
  if (!value || !std::isfinite(*value)) throw AssetError(where + ": \"" + key + "\" must be a number");
  return *value;
}

// Pressable pixels: opaque ones if the picture has an alpha channel, bright ones if it is grey.
Mask read_mask(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (loaded == nullptr) throw AssetError(file.string() + ": " + IMG_GetError());
  // Asked before the conversion, because RGBA32 has an alpha channel whatever the file had, and a
  // grey picture would then be judged by alpha.
  const bool by_alpha = SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) == SDL_TRUE;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) throw AssetError(file.string() + ": " + SDL_GetError());
  std::vector<std::uint8_t> bits(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by pitch, which may be larger than four bytes times the width.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
      const std::uint8_t level = by_alpha ? p[3] : p[0];
      // The mask has no padding between rows: in a picture 10 wide, pixel (3, 2) goes to index 23.
      // A level of 127 gives 0, and 128 gives 1.
      bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) + static_cast<std::size_t>(x)] =
          level >= 128 ? 1 : 0;
    }
  }
  SDL_UnlockSurface(rgba);
  Mask mask(rgba->w, rgba->h, std::move(bits));
  SDL_FreeSurface(rgba);
  return mask;
}

}  // namespace

FolderAssets::FolderAssets(std::filesystem::path folder) : folder_(std::move(folder)) {
  // With an error code the test gives false instead of throwing, so a folder that cannot be
  // examined also ends as an AssetError.
  std::error_code error;
  if (!std::filesystem::is_directory(folder_, error)) throw AssetError(folder_.string() + ": no assets folder");
  load_sprites();
  load_fonts();
}

void FolderAssets::load_sprites() {
  const auto file = folder_ / "sprites.ini";
  for (const auto& [name, values] : read_ini_file(file)) {
    const std::string where = file.string() + " [" + name + "]";
    auto sprite = std::make_unique<Sprite>();
    sprite->name = name;
    const double frames = number(values, "frames", where);
    // The range is checked before the cast to int. 2.5 is refused because its floor is 2; 1 and
    // 10000 are both allowed.
    if (frames < 1 || frames > 10000 || frames != std::floor(frames)) throw AssetError(where + ": bad frame count");
    sprite->frames = static_cast<int>(frames);
    sprite->width = number(values, "width", where);
    sprite->height = number(values, "height", where);
    if (sprite->width <= 0 || sprite->height <= 0) throw AssetError(where + ": its size must be above 0");
    sprite->origin_x = number(values, "origin_x", where);
    sprite->origin_y = number(values, "origin_y", where);
    // Frames count from 0: a sprite "door" with 2 frames needs door-0.png and door-1.png.
    // frame_file builds these from the sprite's name, which must be set by now.
    for (int f = 0; f < sprite->frames; ++f) {
      const auto picture = frame_file(*sprite, f);
      std::error_code error;
      if (!std::filesystem::is_regular_file(picture, error)) throw AssetError(picture.string() + ": missing");
    }
    // The key may be left out, which means the same as "box": masks stays empty. With "mask" there
    // is one mask per frame, in frame order.
    const auto shape = values.find("shape");
    if (shape != values.end() && shape->second == "mask") {
      for (int f = 0; f < sprite->frames; ++f) {
        sprite->masks.push_back(read_mask(folder_ / "sprites" / (name + "-" + std::to_string(f) + "-shape.png")));
      }
    } else if (shape != values.end() && shape->second != "box") {
      throw AssetError(where + ": shape must be box or mask");
    }
    sprites_[name] = std::move(sprite);
  }
}

void FolderAssets::load_fonts() {
  const auto file = folder_ / "fonts.ini";
  for (const auto& [name, values] : read_ini_file(file)) {
    const std::string where = file.string() + " [" + name + "]";
    const auto path = values.find("file");
    if (path == values.end()) throw AssetError(where + ": no file");
    FontFile font{folder_ / path->second, number(values, "size", where)};
    if (!(font.size > 0)) throw AssetError(where + ": its size must be above 0");
    std::error_code error;
    if (!std::filesystem::is_regular_file(font.file, error)) throw AssetError(font.file.string() + ": missing");
    fonts_[name] = font;
  }
}

// The reference lasts as long as this object, since sprites_ is filled only during construction.
// The renderer relies on that, as it keys its frame cache by the sprite's address.
const Sprite& FolderAssets::sprite(const std::string& name) const {
  const auto found = sprites_.find(name);
  if (found == sprites_.end()) throw AssetError("no sprite \"" + name + "\" in " + (folder_ / "sprites.ini").string());
  return *found->second;
}

bool FolderAssets::has_sprite(const std::string& name) const { return sprites_.count(name) != 0; }

IniSections FolderAssets::read_ini(const std::string& name) const { return read_ini_file(folder_ / name); }

std::filesystem::path FolderAssets::frame_file(const Sprite& sprite, int frame) const {
  return folder_ / "sprites" / (sprite.name + "-" + std::to_string(frame) + ".png");
}

// Only builds the path; unlike pictures and fonts, sounds are not looked for at loading.
std::filesystem::path FolderAssets::sound_file(const std::string& name) const {
  return folder_ / "sounds" / (name + ".wav");
}

}  // namespace engine::sdl
