#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/platform.h"
#include "engine/sprite.h"

namespace testing_support {

// Settings held in memory. Counts its saves; can be told to fail.
class MemoryIni : public engine::IniFile {
 public:
  bool load() override { return !fail_load; }
  [[nodiscard]] std::optional<double> get(const std::string& section, const std::string& key) const override {
    auto s = values.find(section);
    if (s == values.end()) return std::nullopt;
    auto k = s->second.find(key);
    if (k == s->second.end()) return std::nullopt;
    return k->second;
  }
  void set(const std::string& section, const std::string& key, double value) override { values[section][key] = value; }
  bool save() override {
    ++saves;
    saved = values;
    return !fail_save;
  }

  std::map<std::string, std::map<std::string, double>> values;
  std::map<std::string, std::map<std::string, double>> saved;  // as of the last save
  int saves = 0;
  bool fail_load = false;
  bool fail_save = false;
};

// An advertising provider whose events a test scripts.
class ScriptedAds : public engine::Ads {
 public:
  void start(const std::string& publisher, int mode) override {
    calls.push_back("start " + publisher + " " + std::to_string(mode));
  }
  void load_interstitial() override { calls.emplace_back("interstitial"); }
  void load_rewarded() override { calls.emplace_back("rewarded"); }
  void add_banner(int banner) override { calls.push_back("banner " + std::to_string(banner)); }
  void resume_workaround() override { calls.emplace_back("resume"); }
  void poll(const std::function<void(const engine::AdEvent&)>& deliver) override {
    auto ready = std::move(pending);
    pending.clear();
    for (const auto& e : ready) deliver(e);
  }

  std::vector<std::string> calls;
  std::vector<engine::AdEvent> pending;  // delivered at the next frame
};

// A platform that records what the game asked of it.
class RecordingPlatform : public engine::Platform {
 public:
  void play_sound(const std::string& name) override { events.push_back("sound " + name); }
  void open_link(const std::string& url) override { events.push_back("link " + url); }
  [[nodiscard]] engine::PlatformKind kind() const override { return platform_kind; }
  [[nodiscard]] engine::ClockTime now() const override { return clock; }
  [[nodiscard]] bool file_exists(const std::string& name) const override { return files.count(name) != 0; }
  engine::IniFile& settings() override { return ini; }
  engine::Ads& ads() override { return ad_provider; }
  void debug_log(const std::string& line) override { debug_lines.push_back(line); }
  void flush_textures() override { ++texture_flushes; }

  std::vector<std::string> events;
  std::vector<std::string> debug_lines;
  int texture_flushes = 0;
  engine::PlatformKind platform_kind = engine::PlatformKind::kAndroid;
  engine::ClockTime clock{10, 20, 30};
  std::map<std::string, bool> files;
  MemoryIni ini;
  ScriptedAds ad_provider;
};

// Every sprite that is asked for exists as a box: 64 x 64 with its origin at the centre and
// eight frames, unless a test gives it other measures. Data files are what a test puts in.
class BoxAssets : public engine::Assets {
 public:
  [[nodiscard]] const engine::Sprite& sprite(const std::string& name) const override {
    auto found = sprites_.find(name);
    if (found == sprites_.end()) {
      auto sprite = std::make_unique<engine::Sprite>();
      sprite->name = name;
      sprite->frames = 8;
      sprite->width = sprite->height = 64;
      sprite->origin_x = sprite->origin_y = 32;
      found = sprites_.emplace(name, std::move(sprite)).first;
    }
    return *found->second;
  }
  [[nodiscard]] bool has_sprite(const std::string& /*name*/) const override { return true; }
  [[nodiscard]] engine::IniSections read_ini(const std::string& name) const override {
    auto found = data.find(name);
    if (found == data.end()) throw engine::AssetError(name + ": no such data file");
    return found->second;
  }
  // Gives a sprite its own measures, with its origin at the centre.
  void set_box(const std::string& name, double width, double height, int frames = 8) {
    auto sprite = std::make_unique<engine::Sprite>();
    sprite->name = name;
    sprite->frames = frames;
    sprite->width = width;
    sprite->height = height;
    sprite->origin_x = width / 2;
    sprite->origin_y = height / 2;
    sprites_[name] = std::move(sprite);
  }

  std::map<std::string, engine::IniSections> data;

 private:
  mutable std::map<std::string, std::unique_ptr<engine::Sprite>> sprites_;
};

}  // namespace testing_support
