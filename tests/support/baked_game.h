#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdl/disk_ini.h"
#include "engine/sdl/folder_assets.h"
#include "engine/sdl/folders.h"
#include "scenes/game.h"
#include "support/fakes.h"

namespace testing_support {

namespace fs = std::filesystem;

// The build's baked assets, with real pictures and collision shapes; loaded once, since reading
// every collision shape takes a while.
inline const engine::sdl::FolderAssets& baked_assets() {
  static const engine::sdl::FolderAssets assets(FORTY_FINDS_ASSETS_DIR);
  return assets;
}

// settings.ini on disk, counting its saves.
class CountedDiskIni : public engine::IniFile {
 public:
  explicit CountedDiskIni(const fs::path& path) : file_(path) {}
  bool load() override { return file_.load(); }
  [[nodiscard]] std::optional<double> get(const std::string& section, const std::string& key) const override {
    return file_.get(section, key);
  }
  void set(const std::string& section, const std::string& key, double value) override {
    file_.set(section, key, value);
  }
  bool save() override {
    ++saves;
    return file_.save();
  }
  int saves = 0;

 private:
  engine::sdl::DiskIni file_;
};

// A recording platform whose settings are the real file in the player's folder, and whose
// files are those of the folder and the assets.
class DiskPlatform : public RecordingPlatform {
 public:
  DiskPlatform(const fs::path& data, const fs::path& assets) : folders_{data, assets}, disk(data / "settings.ini") {}
  engine::IniFile& settings() override { return disk; }
  [[nodiscard]] bool file_exists(const std::string& name) const override { return folders_.find(name).has_value(); }

 private:
  engine::sdl::Folders folders_;

 public:
  CountedDiskIni disk;
};

// A fresh, empty folder for the player's files, removed with it.
class DataFolder {
 public:
  DataFolder() {
    std::string name = (fs::temp_directory_path() / "forty-finds-play-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a data folder");
    path_ = name;
  }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  [[nodiscard]] const fs::path& path() const { return path_; }
  [[nodiscard]] fs::path settings() const { return path_ / "settings.ini"; }

 private:
  fs::path path_;
};

// The real game, as the program runs it, on the baked assets and a settings.ini on disk, driven
// by presses and frames. A second BakedGame on the same folder is the next run of the game.
struct BakedGame {
  const engine::sdl::FolderAssets& assets = baked_assets();
  DiskPlatform platform;
  scenes::Game game{platform, assets};

  explicit BakedGame(const fs::path& data) : platform(data, assets.folder()) {}

  void start() { game.start(); }
  [[nodiscard]] engine::World& world() { return game.world(); }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) game.run_frame();
  }
  // Positions are on the 1000 x 600 display, as a finger touches it.
  void down(double x, double y, int finger = 0) {
    world().input().push({engine::TouchEvent::Kind::kDown, finger, {x, y}});
  }
  void move(double x, double y, int finger = 0) {
    world().input().push({engine::TouchEvent::Kind::kMove, finger, {x, y}});
  }
  void up(int finger = 0) { world().input().push({engine::TouchEvent::Kind::kUp, finger, {}}); }
  void tap(double x, double y) {
    down(x, y);
    up();
  }
};

}  // namespace testing_support
