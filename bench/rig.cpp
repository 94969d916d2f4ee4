/*
 * Opens the game's real window once and drives the real game in it a frame at a time, without
 * waiting for the clock. A Stage must outlive each Rig built on it, because the Rig draws with the
 * stage's renderer and reads its assets. Touches are queued on the world's input, the next frame
 * takes them, and a picture is drawn only when that frame changed it. Beside this stand the
 * readings of the process's time and memory.
 */
#include "rig.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "engine/input.h"

namespace bench {

namespace {

std::filesystem::path data_root = "bench-data";
// Stops a run whose press led nowhere from looping forever.
constexpr int kMostFramesToAScene = 600;

}  // namespace

double cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long peak_memory_kb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this figure in kilobytes already.
  return usage.ru_maxrss;
}

long resident_memory_kb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  // The file counts in pages: with pages of 4096 bytes, 2500 resident pages are 10000 kB.
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long heap_in_use_kb() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped on their own and counted in hblkhd, outside uordblks, so both are
  // needed for the whole.
  return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}

Stage::Stage() {
  if (auto error = program::start_sdl()) throw std::runtime_error(*error);
  auto folder = engine::sdl::find_assets_folder();
  if (!folder) throw std::runtime_error("no baked assets; build the game first");
  assets_folder_ = *folder;
  if (auto error = program::open_screen(false, assets_folder_, screen_)) throw std::runtime_error(*error);
  assets_ = std::make_unique<engine::sdl::FolderAssets>(assets_folder_);
}

Stage::~Stage() {
  // The window and renderer must go while SDL is still running.
  program::close_screen(screen_);
  program::stop_sdl();
}

std::string Stage::renderer_name() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(screen_.renderer, &info) != 0) return "unknown";
  return info.name;
}

engine::sdl::Layout Stage::layout() const {
  int wide = 0;
  int high = 0;
  SDL_GetRendererOutputSize(screen_.renderer, &wide, &high);
  return engine::sdl::fit(wide, high, true);
}

void set_data_root(std::filesystem::path root) { data_root = std::move(root); }

std::filesystem::path fresh_folder(const std::string& name) {
  auto folder = std::filesystem::absolute(data_root / name);
  // Whatever an earlier run left is deleted, so no old settings or progress reach the new one.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

std::string level_background(int level) { return "Level_" + std::to_string(level) + "_BG.jpg"; }

// The members are built in the order of the class. The platform's callback reads game_, which is
// built after it, so it must not be called before the constructor is done.
Rig::Rig(Stage& stage, const std::filesystem::path& data)
    : platform_(engine::sdl::Folders{data, stage.assets_folder()}, [this] { return game_.world().frame_count(); }),
      game_(platform_, stage.assets()),
      renderer_(stage.screen().renderer, stage.assets(), engine::sdl::Folders{data, stage.assets_folder()}),
      layout_(stage.layout()) {
  platform_.on_flush([this] { renderer_.flush(); });
}

void Rig::frame() {
  game_.run_frame();
  if (game_.world().picture_changed() && game_.world().running()) draw();
}

void Rig::frames_until_scene(const std::string& scene) {
  // Runs no frame at all when the scene is already the one asked for.
  for (int i = 0; i < kMostFramesToAScene && game_.world().scene() != scene; ++i) frame();
  if (game_.world().scene() != scene) throw std::runtime_error("the game never reached " + scene);
}

void Rig::tap(engine::Point at) {
  // Press and lift are queued together, so one frame sees both. The lift needs no place of its
  // own.
  game_.world().input().push({engine::TouchEvent::Kind::kDown, 0, at});
  game_.world().input().push({engine::TouchEvent::Kind::kUp, 0, {}});
}

void Rig::draw() {
  renderer_.begin();
  renderer_.draw(game_.world().canvas(), game_.world().view, layout_.scene);
  if (platform_.house_ads().banner_shown()) {
    renderer_.draw(platform_.house_ads().strip(), engine::sdl::HouseAds::strip_view(), layout_.strip);
  }
  renderer_.finish(true);
  // Waiting for a first picture in the level rests on this count going up.
  ++pictures_;
}

}  // namespace bench
