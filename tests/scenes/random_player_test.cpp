// A player who presses, holds, pinches, pauses the app, goes back and starts the game again, all
// at random from a seed, while every frame is checked for what must always hold.
//
// FORTY_FINDS_RANDOM_FRAMES (frames per seed) and FORTY_FINDS_RANDOM_SEEDS (a list such as
// "1,2,3") make it run longer than the default.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "board/item_label.h"
#include "board/names.h"
#include "engine/sdl/disk_ini.h"
#include "state/game_state.h"
#include "state/settings.h"
#include "support/baked_game.h"

namespace {

using testing_support::BakedGame;
using testing_support::DataFolder;

constexpr long kDefaultFrames = 20000;
constexpr int kHighestScore = 10000;
constexpr int kFaultsShown = 10;

long frames_per_seed() {
  const char* text = std::getenv("FORTY_FINDS_RANDOM_FRAMES");
  return text != nullptr ? std::atol(text) : kDefaultFrames;
}

std::vector<std::uint64_t> seeds() {
  const char* text = std::getenv("FORTY_FINDS_RANDOM_SEEDS");
  std::vector<std::uint64_t> list;
  std::stringstream in(text != nullptr ? text : "1");
  for (std::string item; std::getline(in, item, ',');) list.push_back(std::stoull(item));
  return list;
}

// The progress values of the state, by key: every one of them only ever grows. The sound
// setting is not progress.
std::vector<std::pair<std::string, const double*>> progress_of(state::GameState& state) {
  std::vector<std::pair<std::string, const double*>> keys;
  state::visit_progress_keys(state, [&](const std::string& key, double& value, double) {
    if (key != "muted") keys.emplace_back(key, &value);
  });
  return keys;
}

std::map<std::string, double> progress_in_file(const testing_support::fs::path& file) {
  std::map<std::string, double> keys;
  if (!testing_support::fs::exists(file)) return keys;
  const auto sections = engine::sdl::read_ini_file(file);
  const auto options = sections.find(state::kSection);
  if (options == sections.end()) return keys;
  for (const auto& [key, text] : options->second) {
    if (auto value = engine::sdl::parse_number(text)) keys[key] = *value;
  }
  return keys;
}

class RandomPlayer {
 public:
  RandomPlayer(std::uint64_t seed, const DataFolder& folder) : seed_(seed), folder_(folder), random_(seed) {}

  // Plays until the game has run `frames` frames; the moments in the background, when no frame
  // runs, come on top. Keeps what went wrong, the first few of it in words.
  void play(long frames) {
    start_run();
    for (long moment = 0; frames_run < frames; ++moment) {
      act();
      if (game_->world().wants_frame()) {
        game_->step();
        ++frames_run;
        ++scenes_seen[game_->world().scene()];
      }
      check(moment);
      if (!game_->world().running()) start_run();
    }
  }

  std::vector<std::string> faults;
  long fault_count = 0;
  long frames_run = 0;
  int runs = 0;
  std::map<std::string, long> scenes_seen;

 private:
  void start_run() {
    if (game_) game_->game.close();
    game_ = std::make_unique<BakedGame>(folder_.path());
    game_->world().random().fix_random_seed(seed_ * 1000 + static_cast<std::uint64_t>(runs));
    game_->start();
    tracked_ = progress_of(game_->game.state());
    saves_seen_ = 0;
    fingers_down_ = {false, false};
    paused_for_ = 0;
    idle_for_ = 0;
    ++runs;
  }

  int chance(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
  engine::Point anywhere() { return {between(0, engine::kDisplayWidth), between(0, engine::kDisplayHeight)}; }

  // Where something is to be pressed: an item that the list names, a thing in sight, or
  // anywhere on the display.
  engine::Point target() {
    engine::World& world = game_->world();
    const engine::Rect v = world.view;
    const auto on_display = [&](double x, double y) {
      return engine::Point{(x - v.x) * engine::kDisplayWidth / v.w, (y - v.y) * engine::kDisplayHeight / v.h};
    };
    // In a level mostly the items that are listed, so that the levels get played to their ends.
    const bool in_level = world.scene().rfind("Level_", 0) == 0 && world.scene() != "Level_Map_Screen";
    const int kind = chance(10);
    if (in_level && kind < 8) {
      std::vector<engine::Point> listed;
      world.for_each<board::Item_Label>([&](const board::Item_Label& label) {
        if (const engine::Instance* item = world.first(board::item_type(label.level().group, label.item()))) {
          listed.push_back(on_display(item->x, item->y));
        }
      });
      if (!listed.empty()) return listed[static_cast<std::size_t>(chance(static_cast<int>(listed.size())))];
    }
    if (kind < 9) {  // something in sight
      std::vector<const engine::Instance*> shown;
      for (const engine::Instance* i : world.instances()) {
        if (i->visible && i->opacity > 0 && i->sprite != nullptr) shown.push_back(i);
      }
      if (!shown.empty()) {
        const engine::Instance* i = shown[static_cast<std::size_t>(chance(static_cast<int>(shown.size())))];
        return on_display(i->x, i->y);
      }
    }
    return anywhere();
  }

  void act() {
    BakedGame& g = *game_;
    if (paused_for_ > 0) {
      if (--paused_for_ == 0) g.game.to_foreground();
      return;
    }
    if (idle_for_ > 0) {
      --idle_for_;
      return;
    }
    const int roll = chance(1000);
    if (roll < 150) {  // a tap
      const engine::Point p = clamp(target());
      g.tap(p.x, p.y);
    } else if (roll < 200) {  // the first finger goes down, moves or comes up
      const engine::Point p = clamp(chance(2) == 0 ? target() : anywhere());
      finger(0, p);
    } else if (roll < 240) {  // the second finger: a pinch with the first
      finger(1, clamp(anywhere()));
    } else if (roll < 243) {
      g.world().input().push_back_key();
    } else if (roll < 245) {  // the app goes away for a while
      g.game.to_background();
      paused_for_ = 1 + chance(40);
    } else if (roll < 246 && chance(50) == 0) {  // the window is closed; the game is started again
      g.game.close();
    } else if (roll < 300 && chance(100) == 0) {  // a long rest: the countdown may run out
      idle_for_ = 1000 + chance(6000);
    }
  }

  void finger(int i, engine::Point p) {
    auto& down = fingers_down_[static_cast<std::size_t>(i)];
    const int what = chance(3);
    if (!down && what != 2) {
      game_->down(p.x, p.y, i);
      down = true;
    } else if (down && what == 2) {
      game_->up(i);
      down = false;
    } else {
      game_->move(p.x, p.y, i);
    }
  }

  static engine::Point clamp(engine::Point p) {
    return {std::clamp(p.x, 0.0, double(engine::kDisplayWidth)), std::clamp(p.y, 0.0, double(engine::kDisplayHeight))};
  }

  void fault(long moment, const std::string& what) {
    ++fault_count;
    if (static_cast<int>(faults.size()) < kFaultsShown) {
      faults.push_back("seed " + std::to_string(seed_) + ", moment " + std::to_string(moment) + ", " +
                       game_->world().scene() + " frame " + std::to_string(game_->world().scene_frame()) + ": " + what);
    }
  }

  void check(long moment) {
    engine::World& world = game_->world();

    // Progress only grows, in the game and in the file, across runs too.
    for (std::size_t i = 0; i < tracked_.size(); ++i) {
      const double value = *tracked_[i].second;
      double& best = progress_[i];
      if (value < best) {
        fault(moment, tracked_[i].first + " fell from " + std::to_string(best) + " to " + std::to_string(value));
      }
      best = std::max(best, value);
    }
    if (game_->platform.disk.saves != saves_seen_) {
      saves_seen_ = game_->platform.disk.saves;
      for (const auto& [key, value] : progress_in_file(folder_.settings())) {
        if (key == "muted" || key.size() < 2 || key.compare(key.size() - 2, 2, "_x") == 0 ||
            key.compare(key.size() - 2, 2, "_y") == 0) {
          continue;
        }
        double& best = file_progress_[key];
        if (value < best) fault(moment, "settings.ini: " + key + " fell to " + std::to_string(value));
        best = std::max(best, value);
      }
    }

    // The drawn score stays within 0 to 10000.
    for (const auto& c : world.canvas().commands()) {
      const auto* t = std::get_if<engine::TextDraw>(&c);
      if (t == nullptr || t->font != "score" || t->text.find(':') != std::string::npos || t->text == "N/A") continue;
      const double shown = std::atof(t->text.c_str());
      if (!(shown >= 0 && shown <= kHighestScore)) fault(moment, "the score shows " + t->text);
    }

    // No item is listed twice.
    std::map<int, int> listed;
    world.for_each<board::Item_Label>([&](const board::Item_Label& label) {
      if (++listed[label.item()] == 2) fault(moment, "item " + std::to_string(label.item()) + " is listed twice");
    });

    // The view stays inside the scene.
    const engine::Rect v = world.view;
    const bool inside = std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.w) && std::isfinite(v.h) &&
                        v.w > 0 && v.h > 0 && v.x >= 0 && v.y >= 0 && v.x + v.w <= engine::kDisplayWidth &&
                        v.y + v.h <= engine::kDisplayHeight;
    if (!inside) {
      fault(moment, "the view is " + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.w) +
                        ", " + std::to_string(v.h));
    }
  }

  std::uint64_t seed_;
  const DataFolder& folder_;
  std::mt19937_64 random_;
  std::unique_ptr<BakedGame> game_;
  std::vector<std::pair<std::string, const double*>> tracked_;
  std::map<std::size_t, double> progress_;  // the highest value seen of each tracked key
  std::map<std::string, double> file_progress_;
  int saves_seen_ = 0;
  std::array<bool, 2> fingers_down_{};
  int paused_for_ = 0;
  int idle_for_ = 0;
};

TEST(RandomPlayer, HoldsTheGamesInvariantsInEveryFrame) {
  const long frames = frames_per_seed();
  for (std::uint64_t seed : seeds()) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    DataFolder folder;
    RandomPlayer player(seed, folder);
    player.play(frames);
    std::cout << "[ PLAYED   ] seed " << seed << ": " << player.frames_run << " frames in " << player.runs << " runs, "
              << player.fault_count << " faults; frames by scene:";
    for (const auto& [scene, count] : player.scenes_seen) std::cout << ' ' << scene << ' ' << count;
    std::cout << '\n';
    for (const auto& f : player.faults) ADD_FAILURE() << f;
    EXPECT_EQ(player.fault_count, 0);
    // It got somewhere: past the title, into the levels.
    EXPECT_GT(player.scenes_seen["Level_Map_Screen"], 0);
    EXPECT_GT(player.scenes_seen["Level_1"], 0);
  }
}

}  // namespace
