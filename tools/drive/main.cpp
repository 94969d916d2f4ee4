// drive: the real game with its real art and files, without a window, a speaker or a clock,
// run by commands on standard input, one a line, each answered by one line of JSON.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sdl/disk_ini.h"
#include "engine/sdl/folder_assets.h"
#include "engine/sdl/folders.h"
#include "engine/sdl/house_ads.h"
#include "engine/sdl/renderer.h"
#include "scenes/game.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = "Usage: drive --data-dir DIR [--seed N] [--platform desktop|android|ios]\n";
// At 8 the surface is 8000 x 4800 pixels of 4 bytes, about 154 million bytes.
constexpr double kLargestShotScale = 8;

using Events = std::vector<std::string>;

// settings.ini as the game has it, with each save told.
class RecordedIni : public engine::IniFile {
 public:
  // Keeps a reference to the event list, so the list must outlive this object and stay where it
  // is.
  RecordedIni(const fs::path& file, Events& events) : file_(file), events_(events) {}
  bool load() override { return file_.load(); }
  [[nodiscard]] std::optional<double> get(const std::string& section, const std::string& key) const override {
    return file_.get(section, key);
  }
  void set(const std::string& section, const std::string& key, double value) override {
    file_.set(section, key, value);
  }
  bool save() override {
    // Noted before the attempt, so the event tells that a save was asked for, not that it
    // succeeded; the result goes back to the caller.
    events_.emplace_back("ini write");
    return file_.save();
  }

 private:
  engine::sdl::DiskIni file_;
  Events& events_;
};

// The house advertising, with each call told.
class RecordedAds : public engine::Ads {
 public:
  // Takes a frame counter, which gives the ads a measure of time that moves only with the game's
  // frames.
  RecordedAds(std::function<std::int64_t()> frame, Events& events) : ads_(std::move(frame)), events_(events) {}
  void start(const std::string& publisher, int mode) override {
    events_.emplace_back("ads start");
    ads_.start(publisher, mode);
  }
  void load_interstitial() override {
    events_.emplace_back("ads interstitial");
    ads_.load_interstitial();
  }
  void load_rewarded() override {
    events_.emplace_back("ads rewarded");
    ads_.load_rewarded();
  }
  void add_banner(int banner) override {
    events_.emplace_back("ads banner");
    ads_.add_banner(banner);
  }
  void resume_workaround() override {
    events_.emplace_back("ads resume");
    ads_.resume_workaround();
  }
  // Passed on without an event, unlike the calls above.
  void poll(const std::function<void(const engine::AdEvent&)>& deliver) override { ads_.poll(deliver); }

 private:
  engine::sdl::HouseAds ads_;
  Events& events_;
};

// A machine that records what the game asks of it and opens nothing.
class DrivePlatform : public engine::Platform {
 public:
  DrivePlatform(engine::sdl::Folders folders, engine::PlatformKind kind, std::function<std::int64_t()> frame)
      : folders_(std::move(folders)),
        kind_(kind),
        settings_(folders_.data / "settings.ini", events),
        ads_(std::move(frame), events) {}

  // Sounds and links become entries in the event list and nothing more: a sound named "pop" is
  // told as "sound pop".
  void play_sound(const std::string& name) override { events.push_back("sound " + name); }
  void open_link(const std::string& url) override { events.push_back("link " + url); }
  [[nodiscard]] engine::PlatformKind kind() const override { return kind_; }
  // No clock: every run starts alike, and the seed alone makes it differ.
  [[nodiscard]] engine::ClockTime now() const override { return {}; }
  [[nodiscard]] bool file_exists(const std::string& name) const override { return folders_.find(name).has_value(); }
  engine::IniFile& settings() override { return settings_; }
  engine::Ads& ads() override { return ads_; }
  void flush_textures() override {
    // Empty until Driver sets it, so a call made while the game is still being constructed does
    // nothing.
    if (flush) flush();
  }

  // Declared ahead of settings_ and ads_, which hold references to it: members are built in order
  // of declaration and destroyed in reverse.
  Events events;
  std::function<void()> flush;

 private:
  // Must come before settings_, whose file path is taken from it during construction.
  engine::sdl::Folders folders_;
  engine::PlatformKind kind_;
  RecordedIni settings_;
  RecordedAds ads_;
};

// JSON has no infinity or NaN, so those become null. Other values get the shortest text that reads
// back as the same double: 0.5 gives 0.5, and 100000 gives 1e+05, which is still valid JSON.
std::string number(double v) {
  if (!std::isfinite(v)) return "null";
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  // to_chars writes no terminating zero, so the string is built from the two ends.
  return {buffer, end};
}

std::string json_text(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, the bytes of UTF-8 text beyond ASCII are negative and would pass for
    // control characters below. As unsigned they are 0x80 or more and are copied unchanged.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", u);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string error(std::string_view message) { return "{\"error\": " + json_text(message) + "}"; }

// Offscreen drawing of the last frame, kept for the next shot at the same scale.
class Camera {
 public:
  Camera(const engine::sdl::FolderAssets& assets, engine::sdl::Folders folders)
      : assets_(assets), folders_(std::move(folders)) {}
  Camera(const Camera&) = delete;
  Camera& operator=(const Camera&) = delete;
  Camera(Camera&&) = delete;
  Camera& operator=(Camera&&) = delete;
  ~Camera() { close(); }

  // Gives the cause when the picture could not be written.
  std::optional<std::string> shoot(const engine::World& world, const fs::path& file, double scale) {
    // The surface and renderer are reused while the scale stays the same; a new scale rebuilds
    // both.
    if (surface_ == nullptr || scale != scale_) open(scale);
    if (renderer_ == nullptr) return std::string("cannot draw: ") + SDL_GetError();
    renderer_->begin();
    // Stretches the world's current view over the whole surface, so the scale changes the pixel
    // count and not what is in the picture.
    renderer_->draw(world.canvas(), world.view, {0, 0, double(surface_->w), double(surface_->h)});
    renderer_->finish(false);
    // The software renderer draws straight into surface_, so the finished frame can be saved from
    // there without reading pixels back.
    if (IMG_SavePNG(surface_, file.c_str()) != 0) return file.string() + ": " + IMG_GetError();
    return std::nullopt;
  }
  void flush() {
    if (renderer_) renderer_->flush();
  }

 private:
  void open(double scale) {
    close();
    scale_ = scale;
    // Rounded to the nearest pixel: 1000 x 600 units at 0.5 give 500 x 300.
    const int w = static_cast<int>(std::lround(engine::kDisplayWidth * scale));
    const int h = static_cast<int>(std::lround(engine::kDisplayHeight * scale));
    // RGBA32 names the order of the bytes in memory, the same on little-endian and big-endian
    // machines.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_ == nullptr) return;
    sdl_renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (sdl_renderer_ != nullptr) renderer_ = std::make_unique<engine::sdl::Renderer>(sdl_renderer_, assets_, folders_);
  }
  void close() {
    // Torn down in reverse order of creation: the engine's renderer uses the SDL renderer, which
    // in turn draws into the surface. The pointers are cleared afterwards, so a second close does
    // nothing.
    renderer_.reset();
    if (sdl_renderer_ != nullptr) SDL_DestroyRenderer(sdl_renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    sdl_renderer_ = nullptr;
    surface_ = nullptr;
  }

  const engine::sdl::FolderAssets& assets_;
  engine::sdl::Folders folders_;
  double scale_ = 0;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_renderer_ = nullptr;
  std::unique_ptr<engine::sdl::Renderer> renderer_;
};

// Turns command lines into calls on the game. Touches and keys are only pushed to the input; time
// moves in step alone, so a caller decides exactly how many frames lie between two touches.
class Driver {
 public:
  // The frame callback refers to game_, which is built after platform_, so it must not be called
  // before the game exists. The camera comes last and is hooked up for flushing once it is there;
  // the seed is fixed before start, so that the random numbers drawn from there on follow from it.
  Driver(const engine::sdl::FolderAssets& assets, const engine::sdl::Folders& folders, engine::PlatformKind kind,
         std::uint64_t seed)
      : platform_(folders, kind, [this] { return game_.world().frame_count(); }),
        game_(platform_, assets),
        camera_(assets, folders) {
    platform_.flush = [this] { camera_.flush(); };
    game_.world().random().fix_random_seed(seed);
    game_.start();
  }

  // Gives one line of JSON whatever the command. An AssetError raised while a command runs becomes
  // that command's answer, and the loop in main carries on.
  std::string answer(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    try {
      if (command == "step") return step(words);
      if (command == "down" || command == "move") return finger(words, command == "down");
      if (command == "up") return lift(words);
      if (command == "back") {
        game_.world().input().push_back_key();
        return "{}";
      }
      if (command == "pause") {
        game_.to_background();
        return "{}";
      }
      if (command == "resume") {
        game_.to_foreground();
        return "{}";
      }
      if (command == "close") {
        game_.close();
        return "{}";
      }
      if (command == "shot") return shot(words);
      if (command == "state") return state();
    } catch (const engine::AssetError& e) {
      return error(e.what());
    }
    return error("unknown command: " + command);
  }

 private:
  // Tells whether only blanks are left. It consumes the next word if there is one, so it belongs
  // after the last argument has been read.
  static bool at_end(std::istringstream& words) {
    std::string more;
    return !(words >> more);
  }

  std::string step(std::istringstream& words) {
    long long frames = -1;
    // "step 0" is accepted and runs nothing; "step 2 x" is refused before any frame has run.
    if (!(words >> frames) || frames < 0 || !at_end(words)) return error("usage: step N");
    for (long long i = 0; i < frames; ++i) game_.run_frame();
    return "{}";
  }

  std::string finger(std::istringstream& words, bool down) {
    int i = -1;
    double x = 0;
    double y = 0;
    if (!(words >> i >> x >> y) || !at_end(words)) return error(down ? "usage: down I X Y" : "usage: move I X Y");
    if (i < 0 || i >= engine::kFingerCount) return error("there are fingers 0 and 1");
    // The edges count as on the screen, so 1000 600 is accepted. The test is put as a negated
    // "inside" so that a NaN would be refused too.
    if (!(x >= 0 && x <= engine::kDisplayWidth && y >= 0 && y <= engine::kDisplayHeight)) {
      return error("that is off the 1000 x 600 screen");
    }
    using Kind = engine::TouchEvent::Kind;
    game_.world().input().push({down ? Kind::kDown : Kind::kMove, i, {x, y}});
    return "{}";
  }

  std::string lift(std::istringstream& words) {
    int i = -1;
    if (!(words >> i) || !at_end(words)) return error("usage: up I");
    if (i < 0 || i >= engine::kFingerCount) return error("there are fingers 0 and 1");
    // A lift carries no position of its own; the point is left at its default.
    game_.world().input().push({engine::TouchEvent::Kind::kUp, i, {}});
    return "{}";
  }

  std::string shot(std::istringstream& words) {
    std::string file;
    std::string scale_word = "1";
    if (!(words >> file)) return error("usage: shot FILE [SCALE]");
    // With no second word the read fails and leaves "1" in place, so "shot a.png" draws at full
    // size.
    words >> scale_word;
    const auto scale = engine::sdl::parse_number(scale_word);
    if (!at_end(words) || !scale) return error("usage: shot FILE [SCALE]");
    // Again a negated range, which refuses 0, negative numbers and NaN alike.
    if (!(*scale > 0 && *scale <= kLargestShotScale)) return error("SCALE must be above 0 and at most 8");
    if (auto cause = camera_.shoot(game_.world(), file, *scale)) return error(*cause);
    return "{}";
  }

  // Reports the world as it stands, without running a frame. Reading it has one side effect: the
  // events are handed over and forgotten.
  std::string state() {
    const engine::World& world = game_.world();
    std::string out = "{\"running\": ";
    out += world.running() ? "true" : "false";
    out += ", \"scene\": " + json_text(world.scene());
    out += ", \"frame\": " + std::to_string(world.scene_frame());
    const auto& v = world.view;
    out += ", \"view\": [" + number(v.x) + ", " + number(v.y) + ", " + number(v.w) + ", " + number(v.h) + "]";
    out += ", \"instances\": [";
    // Tells whether a comma is due; it is set again for each of the three lists.
    bool first = true;
    for (const engine::Instance* i : world.instances()) {
      out += first ? "" : ", ";
      first = false;
      out += "{\"type\": " + json_text(i->type_name()) + ", \"x\": " + number(i->x) + ", \"y\": " + number(i->y) +
             ", \"frame\": " + std::to_string(i->frame()) + ", \"opacity\": " + number(i->opacity) +
             ", \"scale\": " + number(i->scale_x) + ", \"tint\": " + std::to_string(i->tint) + "}";
    }
    out += "], \"texts\": [";
    first = true;
    for (const auto& command : world.canvas().commands()) {
      // Gives null for a drawing command of another kind, so only texts are listed, in the order
      // they were drawn.
      const auto* text = std::get_if<engine::TextDraw>(&command);
      if (text == nullptr) continue;
      out += first ? "" : ", ";
      first = false;
      out += "{\"text\": " + json_text(text->text) + ", \"x\": " + number(text->at.x) +
             ", \"y\": " + number(text->at.y) + "}";
    }
    out += "], \"events\": [";
    first = true;
    for (const auto& event : platform_.events) {
      out += first ? "" : ", ";
      first = false;
      out += json_text(event);
    }
    // Each event is told once: a state right after another has an empty list, and a caller can tie
    // events to the commands sent in between.
    platform_.events.clear();
    return out + "]}";
  }

  DrivePlatform platform_;
  scenes::Game game_;
  Camera camera_;
};

}  // namespace

// Exit codes: 2 for bad options, 1 when the data folder or the assets cannot be used, 0 when the
// commands ran out, even if some were answered with an error.
int main(int argc, char** argv) {
  std::optional<fs::path> data;
  std::uint64_t seed = 0;
  engine::PlatformKind kind = engine::PlatformKind::kDesktop;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option that comes last without its value matches no branch below and ends in the usage
    // message.
    const bool has_value = i + 1 < argc;
    if (arg == "--data-dir" && has_value) {
      data = argv[++i];
    } else if (arg == "--seed" && has_value) {
      const std::string_view value = argv[++i];
      // The number must take up the whole word: "12x" stops at the x and "-1" at the minus sign,
      // so both are refused.
      if (std::from_chars(value.data(), value.data() + value.size(), seed).ptr != value.data() + value.size()) {
        std::cerr << kUsage;
        return 2;
      }
    } else if (arg == "--platform" && has_value) {
      const std::string_view value = argv[++i];
      if (value == "desktop") {
        kind = engine::PlatformKind::kDesktop;
      } else if (value == "android") {
        kind = engine::PlatformKind::kAndroid;
      } else if (value == "ios") {
        kind = engine::PlatformKind::kIos;
      } else {
        std::cerr << kUsage;
        return 2;
      }
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }
  if (!data) {
    std::cerr << kUsage;
    return 2;
  }
  std::error_code made;
  fs::create_directories(*data, made);
  // The folder itself decides, not the result of making it, since one that already exists is fine.
  // The error code argument keeps both calls from throwing.
  if (!fs::is_directory(*data, made)) {
    std::cerr << "drive: cannot make " << data->string() << '\n';
    return 1;
  }
  const auto assets_folder = engine::sdl::find_assets_folder();
  if (!assets_folder) {
    std::cerr << "drive: cannot find the game's assets (sprites.ini)\n";
    return 1;
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  TTF_Init();
  int status = 0;
  try {
    // Declared before the driver, whose camera keeps a reference to it. Both live inside the try
    // block, so they are gone before TTF_Quit and IMG_Quit run, also after an exception.
    const engine::sdl::FolderAssets assets(*assets_folder);
    Driver driver(assets, {*data, *assets_folder}, kind, seed);
    std::string line;
    // End of input stops it at once, as a kill would: nothing more is saved.
    while (std::getline(std::cin, line)) {
      // A blank line gets no answer, so a caller pairing answers with commands must not count it.
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      // endl flushes, so a program on the other end of a pipe gets each answer before it has to
      // send the next command.
      std::cout << driver.answer(line) << std::endl;
    }
  } catch (const engine::AssetError& e) {
    std::cerr << "drive: " << e.what() << '\n';
    status = 1;
  }
  TTF_Quit();
  IMG_Quit();
  return status;
}
