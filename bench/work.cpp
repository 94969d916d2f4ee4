#include "work.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "engine/sdl/disk_ini.h"
#include "scenes/scenes.h"
#include "state/game_state.h"
#include "state/settings.h"

namespace bench {

namespace {

namespace fs = std::filesystem;

constexpr int kRepetitions = 5;
constexpr int kSettleFrames = 30;
// A level's countdown runs out after four minutes; the timed frames start it again well before.
constexpr int kFramesBeforeRestart = 5000;
constexpr int kPictureRuns = 12;

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// From the title to the map, by presses.
void to_map(Rig& rig) {
  rig.start();
  rig.frames(2);
  rig.tap(kTitlePlay);
  rig.frames_until_scene(scenes::kMap);
  rig.frames(2);
}

// Presses play on the map and runs frames until the level's first picture is shown.
void play_to_first_picture(Rig& rig) {
  const std::string level = scenes::level_scene(kLevel);
  rig.tap(kMapPlayWithCountdown);
  rig.frames_until_scene(level);
  const long before = rig.pictures();
  while (rig.pictures() == before) {
    rig.frame();
    if (rig.world().scene() != level) throw std::runtime_error("the level ended before its first picture");
  }
}

void jpeg_to_texture(benchmark::State& state, Stage& stage) {
  const fs::path file = stage.assets_folder() / level_background(kLevel);
  for (auto _ : state) {
    const std::string bytes = read_bytes(file);
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (surface == nullptr) throw std::runtime_error(file.string() + ": " + IMG_GetError());
    SDL_Texture* texture = SDL_CreateTextureFromSurface(stage.screen().renderer, surface);
    SDL_FreeSurface(surface);
    benchmark::DoNotOptimize(texture);
    SDL_DestroyTexture(texture);
  }
}

// The first time in the level, with nothing of it loaded yet.
void play_press_to_first_picture(benchmark::State& state, Stage& stage) {
  for (auto _ : state) {
    state.PauseTiming();
    auto rig = std::make_unique<Rig>(stage, fresh_folder("first-picture"));
    to_map(*rig);
    state.ResumeTiming();
    play_to_first_picture(*rig);
    state.PauseTiming();
    rig.reset();
    state.ResumeTiming();
  }
}

// Back in the level, whose pictures but the background are already loaded.
void play_press_to_first_picture_again(benchmark::State& state, Stage& stage) {
  Rig rig(stage, fresh_folder("first-picture-again"));
  to_map(rig);
  play_to_first_picture(rig);
  for (auto _ : state) {
    state.PauseTiming();
    rig.tap(kLevelExit);
    rig.frames_until_scene(scenes::kMap);
    rig.frames(2);
    state.ResumeTiming();
    play_to_first_picture(rig);
  }
}

// The real calls, counting the renames, so that a save that wrote nothing is seen.
class CountedCalls : public engine::sdl::FileCalls {
 public:
  int rename(const char* from, const char* to) override {
    ++renames;
    return FileCalls::rename(from, to);
  }
  long renames = 0;
};

// What any program must do to replace a file durably: write a temporary one, sync it, rename it
// over the old one, and sync the folder so that the rename survives a power cut.
void bare_durable_replace(const fs::path& target, const std::string& bytes) {
  const fs::path temporary = target.string() + ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0 ||
      ::close(fd) != 0 || ::rename(temporary.c_str(), target.c_str()) != 0) {
    throw std::runtime_error("cannot write " + temporary.string());
  }
  const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0 || ::fsync(folder) != 0 || ::close(folder) != 0) {
    throw std::runtime_error("cannot sync " + target.parent_path().string());
  }
}

// A save of the game that changes the file, and the bare replace of the same bytes, by turns, so
// that both see the same disk. The save reads the file first, as it stands, which the bare
// replace need not.
void save_against_bare_write(benchmark::State& state, Stage& /*stage*/) {
  using Clock = std::chrono::steady_clock;
  const fs::path folder = fresh_folder("save");
  const fs::path bare_file = folder / "bare.ini";
  state::GameState progress;
  CountedCalls calls;
  engine::sdl::DiskIni settings(folder / "settings.ini", calls);
  state::Load_Settings(progress, settings);
  double save_seconds = 0;
  double bare_seconds = 0;
  long turn = 0;
  for (auto _ : state) {
    progress.unlocked(2) = progress.unlocked(2) == 0 ? 1 : 0;
    auto save = [&] {
      const auto start = Clock::now();
      state::Save_All_Progress(progress, settings);
      save_seconds += std::chrono::duration<double>(Clock::now() - start).count();
    };
    auto bare = [&] {
      const std::string bytes = read_bytes(folder / "settings.ini");
      const auto start = Clock::now();
      bare_durable_replace(bare_file, bytes);
      bare_seconds += std::chrono::duration<double>(Clock::now() - start).count();
    };
    if (turn++ % 2 == 0) {
      save();
      bare();
    } else {
      bare();
      save();
    }
  }
  if (calls.renames != static_cast<long>(state.iterations())) {
    state.SkipWithError(("only " + std::to_string(calls.renames) + " of the saves wrote the file").c_str());
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["save_us"] = save_seconds * 1e6 / n;
  state.counters["bare_us"] = bare_seconds * 1e6 / n;
}

// A level with all its items, its countdown running.
std::unique_ptr<Rig> full_level(Stage& stage, const std::string& name) {
  auto rig = std::make_unique<Rig>(stage, fresh_folder(name));
  to_map(*rig);
  rig->tap(kMapPlayWithCountdown);
  rig->frames_until_scene(scenes::level_scene(kLevel));
  rig->frames(kSettleFrames);
  return rig;
}

void level_frame_logic(benchmark::State& state, Stage& stage) {
  auto rig = full_level(stage, "frame-logic");
  long frames = 0;
  for (auto _ : state) {
    rig->game().run_frame();
    if (++frames % kFramesBeforeRestart == 0) {
      state.PauseTiming();
      rig->world().goto_scene(scenes::level_scene(kLevel));
      rig->frames(kSettleFrames);
      state.ResumeTiming();
    }
  }
  if (rig->world().scene() != scenes::level_scene(kLevel)) throw std::runtime_error("the level ended");
}

void level_frame_drawing(benchmark::State& state, Stage& stage) {
  auto rig = full_level(stage, "frame-drawing");
  for (auto _ : state) rig->draw();
}

}  // namespace

double Results::get(const std::string& name) const {
  const auto found = times_.find(name);
  if (found == times_.end()) throw std::runtime_error("no result for " + name);
  return found->second;
}

void register_work(Stage& stage) {
  auto add = [&](const char* name, void (*work)(benchmark::State&, Stage&)) {
    return benchmark::RegisterBenchmark(name, [work, &stage](benchmark::State& state) { work(state, stage); })
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
  };
  add("jpeg_to_texture", jpeg_to_texture);
  add("play_press_to_first_picture", play_press_to_first_picture)->Iterations(kPictureRuns);
  add("play_press_to_first_picture_again", play_press_to_first_picture_again)->Iterations(kPictureRuns);
  add("save_against_bare_write", save_against_bare_write);
  add("level_frame_logic", level_frame_logic);
  add("level_frame_drawing", level_frame_drawing);
}

}  // namespace bench
