#pragma once

#include <functional>

#include "engine/platform.h"
#include "engine/sdl/audio.h"
#include "engine/sdl/disk_ini.h"
#include "engine/sdl/folders.h"
#include "engine/sdl/house_ads.h"

namespace engine::sdl {

// The machine the game runs on, through SDL: the speaker, the system's link opener, the clock,
// the player's folder over the assets, settings.ini and the house advertising.
class SdlPlatform : public Platform {
 public:
  SdlPlatform(Folders folders, std::function<std::int64_t()> frame);

  void play_sound(const std::string& name) override { audio_.play(name); }
  void open_link(const std::string& url) override;
  [[nodiscard]] PlatformKind kind() const override;
  [[nodiscard]] ClockTime now() const override;
  [[nodiscard]] bool file_exists(const std::string& name) const override { return folders_.find(name).has_value(); }
  IniFile& settings() override { return settings_; }
  Ads& ads() override { return ads_; }
  void debug_log(const std::string& line) override;
  void flush_textures() override {
    if (flush_) flush_();
  }

  [[nodiscard]] const HouseAds& house_ads() const { return ads_; }
  // What flushing the textures does: the renderer's part.
  void on_flush(std::function<void()> flush) { flush_ = std::move(flush); }

 private:
  Folders folders_;
  Audio audio_;
  DiskIni settings_;
  HouseAds ads_;
  std::function<void()> flush_;
};

// The clock of the machine, in local time.
[[nodiscard]] ClockTime local_time();

}  // namespace engine::sdl
