// Measures the game against bare programs doing the least the same job needs, all in one run,
// and prints each figure beside its floor. Run it in a display; bench/run does all of it.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "rig.h"
#include "window.h"
#include "work.h"

namespace {

using bench::Figures;

// The runs that each take a process of their own.
const std::vector<std::pair<std::string, std::function<Figures()>>> kWindowRuns = {
    {"bare-loop", bench::bare_loop},
    {"level-at-rest", bench::level_at_rest},
    {"level-moving", bench::level_moving},
    {"level-visits", bench::level_visits},
};

// Runs one of them in a process of its own and reads what it prints.
Figures run_apart(const std::string& self, const std::string& name, const std::string& data_root) {
  // The single quotes keep a path with spaces together as one word for the shell that popen
  // starts.
  const std::string command = "'" + self + "' --data-dir '" + data_root + "' --run " + name;
  // Only the child's standard output comes through this pipe. Its messages go to standard error,
  // so they reach the terminal and never mix with the figures.
  FILE* out = popen(command.c_str(), "r");
  if (out == nullptr) throw std::runtime_error("cannot start " + command);
  Figures figures;
  char line[256];
  // Each line is expected as a name and a number, so "frames 300" becomes figures["frames"] = 300.
  // A line whose second word is not a number is passed over.
  while (fgets(line, sizeof line, out) != nullptr) {
    std::istringstream words(line);
    std::string key;
    double value = 0;
    if (words >> key >> value) figures[key] = value;
  }
  // The child returns 2 for an unknown run or an exception, which makes pclose give a nonzero
  // status. A child that ends well but prints no figure counts as failed too, so the caller never
  // gets an empty map.
  if (pclose(out) != 0 || figures.empty()) throw std::runtime_error(name + " failed");
  return figures;
}

// Keeps the median of each benchmark as the console shows it.
class Keeper : public benchmark::ConsoleReporter {
 public:
  // Holds only a reference, so the results must outlive the reporter; main declares them outside
  // the block that runs the benchmarks.
  explicit Keeper(bench::Results& results) : results_(results) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions the library reports several aggregates of a benchmark, such as mean and
      // median; the others are left out. The function name is the bare registered name, without
      // the suffixes for iterations or repeats, which is what lets main look a result up by it.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        results_.put(run.run_name.function_name, run.GetAdjustedRealTime());
        for (const auto& [name, counter] : run.counters) {
          // A counter is stored under the benchmark's name, a dot and its own name, as in
          // "save_against_bare_write.save_us".
          results_.put(run.run_name.function_name + "." + name, counter.value);
        }
      }
    }
    // The base class still prints its usual table; without this call the console would show none.
    ConsoleReporter::ReportRuns(runs);
  }

 private:
  bench::Results& results_;
};

// What the allocator's own bookkeeping may move between two counts of the same live memory.
constexpr double kNoGrowth = 1.001;

// One line of the final table. Both numbers are ratios, and `floor` is the highest value of
// `measured` that still passes.
struct Row {
  std::string what;
  double measured;
  double floor;
  std::string detail;
};

std::string ratio(double v) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(v < 0.1 ? 4 : 3) << v << " x";
  return s.str();
}

}  // namespace

// Plays two parts. With --run it is the child that measures one window run and prints its figures;
// otherwise it starts those children, runs the benchmarks itself and judges the table. It returns
// 0 when every row passes, 1 when one misses and 2 on an error.
int main(int argc, char** argv) {
  std::string data_root = "bench-data";
  std::string run;
  bool work_only = false;
  // Arguments not taken here are handed on to the benchmark library, which expects the program's
  // name in first place, as in argv.
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--data-dir" && i + 1 < argc) {
      data_root = argv[++i];
    } else if (arg == "--work-only") {
      work_only = true;
    } else if (arg == "--run" && i + 1 < argc) {
      run = argv[++i];
    } else {
      rest.push_back(argv[i]);
    }
  }
  // Made absolute once, so that this process and its children are given the same full path.
  data_root = std::filesystem::absolute(data_root).string();
  bench::set_data_root(data_root);

  try {
    // The child's part: "name value" lines on standard output, in the form run_apart reads, and
    // then out, before any child of its own could be started.
    if (!run.empty()) {
      for (const auto& [name, measure] : kWindowRuns) {
        if (name != run) continue;
        // The default of six digits would turn 1234567 into 1.23457e+06; twelve carry the memory
        // and time figures across the pipe without such rounding.
        for (const auto& [key, value] : measure()) std::cout << key << ' ' << std::setprecision(12) << value << '\n';
        return 0;
      }
      std::cerr << "no run called " << run << '\n';
      return 2;
    }

    // The link names the running binary itself, however it was started, so the children are the
    // same build as this process.
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    std::map<std::string, Figures> apart;
    // One at a time and before this process opens its own window: run_apart returns only when its
    // child has ended, so no two runs compete for the processor or the display.
    for (const auto& [name, measure] : kWindowRuns) {
      if (work_only) break;
      std::cerr << "running " << name << '\n';
      apart[name] = run_apart(self, name, data_root);
    }

    bench::Results results;
    std::string renderer;
    std::string video;
    {
      // The registered benchmarks keep a reference to the stage, so they must run inside this
      // block. Its end closes the window and stops SDL before the table is printed.
      bench::Stage stage;
      renderer = stage.renderer_name();
      // Copied into a string because it is printed after SDL has stopped. SDL gives null when no
      // video driver is running.
      video = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "none";
      bench::register_work(stage);
      // Initialize takes out the flags it knows and lowers the count to match.
      int count = static_cast<int>(rest.size());
      benchmark::Initialize(&count, rest.data());
      Keeper keeper(results);
      benchmark::RunSpecifiedBenchmarks(&keeper);
      benchmark::Shutdown();
    }
    // The children were not run, so there are no figures to build the table from.
    if (work_only) return 0;

    const Figures& bare = apart["bare-loop"];
    const Figures& still = apart["level-at-rest"];
    const Figures& moving = apart["level-moving"];
    const Figures& visits = apart["level-visits"];
    // The worse of the two level runs is the one held against the bare loop.
    const double peak = std::max(still.at("peak_memory_kb"), moving.at("peak_memory_kb"));
    // Both readings are taken back on the map. From 20000 kB to 20010 kB is 1.0005 and passes; to
    // 20040 kB is 1.002 and misses.
    const double growth = visits.at("heap_kb_last") / visits.at("heap_kb_early");
    auto mb = [](double kb) {
      std::ostringstream s;
      s << std::fixed << std::setprecision(1) << kb / 1024 << " MB";
      return s.str();
    };
    auto ms = [](double us) {
      std::ostringstream s;
      s << std::fixed << std::setprecision(3) << us / 1000 << " ms";
      return s.str();
    };
    // Each row divides two figures of the same unit, so the unit drops out: 0.2 s against a bare
    // 1.0 s is 0.2, within the limit of 0.25. A figure that is absent throws from at() or get()
    // rather than counting as zero.
    const std::vector<Row> rows = {
        {"CPU of a level at rest, countdown running, to the bare loop's",
         still.at("cpu_seconds") / bare.at("cpu_seconds"), 0.25,
         std::to_string(still.at("cpu_seconds")) + " s to " + std::to_string(bare.at("cpu_seconds")) + " s"},
        {"CPU of a level moving in every frame, to the bare loop's", moving.at("cpu_seconds") / bare.at("cpu_seconds"),
         1.4, std::to_string(moving.at("cpu_seconds")) + " s to " + std::to_string(bare.at("cpu_seconds")) + " s"},
        {"peak memory in a level, to the bare loop's", peak / bare.at("peak_memory_kb"), 1.2,
         mb(peak) + " to " + mb(bare.at("peak_memory_kb"))},
        {"memory in use after 200 level visits, to after 20", growth, kNoGrowth,
         "in use " + mb(visits.at("heap_kb_early")) + ", " + mb(visits.at("heap_kb_halfway")) + ", " +
             mb(visits.at("heap_kb_last")) + "; resident " + mb(visits.at("resident_kb_early")) + ", " +
             mb(visits.at("resident_kb_halfway")) + ", " + mb(visits.at("resident_kb_last"))},
        {"play press to the level's first picture, to its JPEG made a texture",
         results.get("play_press_to_first_picture") / results.get("jpeg_to_texture"), 2.5,
         ms(results.get("play_press_to_first_picture")) + " to " + ms(results.get("jpeg_to_texture"))},
        {"a save that changes the file, to a bare durable replace of it",
         results.get("save_against_bare_write.save_us") / results.get("save_against_bare_write.bare_us"), 1.3,
         ms(results.get("save_against_bare_write.save_us")) + " to " +
             ms(results.get("save_against_bare_write.bare_us"))},
        {"a frame's logic in a full level, to drawing that frame",
         results.get("level_frame_logic") / results.get("level_frame_drawing"), 0.01,
         ms(results.get("level_frame_logic")) + " to " + ms(results.get("level_frame_drawing"))},
    };

    std::cout << "\nRenderer: " << renderer << "; video driver: " << video << "\n";
    std::cout << "Frames a second through the loop: bare " << bare.at("frames_per_second") << ", at rest "
              << still.at("frames_per_second") << ", moving " << moving.at("frames_per_second") << "\n";
    // One frame count serves for both runs, since each measures the same number of frames in the
    // level.
    std::cout << "Pictures drawn in " << still.at("frames") << " frames: at rest " << still.at("pictures")
              << ", moving " << moving.at("pictures") << "\n";
    std::cout << "Back in the level, play press to first picture: "
              << ms(results.get("play_press_to_first_picture_again")) << "; " << visits.at("visits") << " visits to "
              << visits.at("levels_visited") << " levels\n\n";
    int misses = 0;
    for (const Row& row : rows) {
      // A ratio equal to its limit passes. One that is not a number, as from zero over zero,
      // compares false and counts as a miss.
      const bool pass = row.measured <= row.floor;
      misses += pass ? 0 : 1;
      std::cout << std::left << std::setw(72) << row.what << std::right << std::setw(10) << ratio(row.measured)
                << "  at most " << std::setw(8) << ratio(row.floor) << "  " << (pass ? "pass" : "MISS") << "  ("
                << row.detail << ")\n";
    }
    return misses == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    // In a child this message goes to the terminal, and the status of 2 is what makes run_apart
    // fail in the parent.
    std::cerr << "bench: " << error.what() << '\n';
    return 2;
  }
}
