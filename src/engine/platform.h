#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

enum class PlatformKind { kDesktop, kAndroid, kIos };

struct ClockTime {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// An INI file of real values. Reading a missing file gives an empty file.
class IniFile {
 public:
  virtual ~IniFile() = default;
  // Reads the file. Returns false when it exists but could not be read.
  virtual bool load() = 0;
  [[nodiscard]] virtual std::optional<double> get(const std::string& section, const std::string& key) const = 0;
  virtual void set(const std::string& section, const std::string& key, double value) = 0;
  // Writes the file whole, or leaves it as it was. Returns false when that failed.
  virtual bool save() = 0;
};

// What an advertising provider reports, delivered to the game in a later frame.
struct AdEvent {
  std::string type;  // as the provider names it
  std::map<std::string, double> values;

  // The outcome under the "value" key: 1 or 0 for a load or a show, the amount of a reward.
  [[nodiscard]] double value() const {
    auto found = values.find("value");
    return found == values.end() ? 0 : found->second;
  }
};

// The advertising extension. A provider answers every request through events.
class Ads {
 public:
  virtual ~Ads() = default;
  virtual void start(const std::string& publisher, int mode) = 0;
  virtual void load_interstitial() = 0;
  virtual void load_rewarded() = 0;
  // The number says which banner; the game asks for banner 1.
  virtual void add_banner(int banner) = 0;
  virtual void resume_workaround() = 0;
  // Hands over what happened since the last call.
  virtual void poll(const std::function<void(const AdEvent&)>& deliver) = 0;
};

// Everything the game asks of the machine it runs on, besides the picture and the input.
class Platform {
 public:
  virtual ~Platform() = default;
  virtual void play_sound(const std::string& name) = 0;
  virtual void open_link(const std::string& url) = 0;
  [[nodiscard]] virtual PlatformKind kind() const = 0;
  [[nodiscard]] virtual ClockTime now() const = 0;
  // Whether a file of that name is in the player's folder or among the assets.
  [[nodiscard]] virtual bool file_exists(const std::string& name) const = 0;
  virtual IniFile& settings() = 0;
  virtual Ads& ads() = 0;
  // A line for the developer's log, silent unless the log is asked to show debug lines.
  virtual void debug_log(const std::string& /*line*/) {}
  // Drops the textures kept from earlier scenes, before a scene that needs room for its own.
  virtual void flush_textures() {}
};

}  // namespace engine
