// The whole game from a fresh folder: the title, the map and the ten levels in order, each
// opened by the one before, played by presses alone on the baked art, with settings.ini on disk
// read back after every level.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/sdl/disk_ini.h"
#include "level/buttons.h"
#include "scenes/player.h"
#include "state/game_state.h"
#include "state/levels.h"

namespace {

using state::Achievement;
using testing_support::BakedGame;
using testing_support::DataFolder;
using testing_support::Player;
namespace fs = std::filesystem;

constexpr std::uint64_t kSeed = 20261229;
constexpr int kCountdownFrames = 4 * 60 * 30;
constexpr int kFiveMinutes = 5 * 60 * 30;
constexpr int kPanelArrives = 40;  // a level-end panel slides in for 30 frames

const std::vector<Achievement> kEvery(state::kAllAchievements.begin(), state::kAllAchievements.end());

std::string slot_key(const std::string& stem, int level) {
  const state::Level at = state::Level::of_number(level);
  return stem + "_lvl_" + std::to_string(at.slot) + "_" + std::string(state::numeral(at.group));
}

// What settings.ini should hold of the progress, built up level by level from what the player
// did, and compared key by key with the file.
class ExpectedProgress {
 public:
  ExpectedProgress() {
    state::GameState defaults;
    state::visit_progress_keys(defaults, [&](const std::string& key, double& value, double) { keys_[key] = value; });
  }

  struct Play {
    int level;
    int found;            // items found in this play
    int peak;             // the highest score of this play
    int stars = 0;        // the rating, if the level was cleared
    bool opened = false;  // the next level was opened in this play
    std::vector<Achievement> won;
  };

  void add(const Play& play) {
    const std::string n = std::to_string(play.level);
    if (play.stars != 0) keys_["starsL" + n + "of" + std::to_string(play.stars)] = 1;
    if (play.opened) {
      keys_["starsL" + n + "of1"] = 1;
      keys_["levelunlock" + std::to_string(play.level + 1)] = 1;
    }
    raise("level" + n + "objectsfound", play.found);
    raise(slot_key("bestscore", play.level), play.peak);
    for (Achievement kind : play.won) keys_[slot_key(std::string(state::key_stem(kind)), play.level)] = 1;
    int count = 0;
    for (Achievement kind : kEvery) count += keys_[slot_key(std::string(state::key_stem(kind)), play.level)] == 1;
    keys_[slot_key("ach_unlock", play.level)] = count;
  }

  // Every progress key of the file against what is expected of it.
  void check(const fs::path& file, const std::string& when) const {
    SCOPED_TRACE(when);
    ASSERT_TRUE(fs::exists(file));
    const engine::IniSections sections = engine::sdl::read_ini_file(file);
    const auto options = sections.find("Options");
    ASSERT_NE(options, sections.end());
    for (const auto& [key, value] : keys_) {
      const auto found = options->second.find(key);
      ASSERT_NE(found, options->second.end()) << key << " is not in the file";
      EXPECT_EQ(engine::sdl::parse_number(found->second), value) << key;
    }
  }

  [[nodiscard]] double operator[](const std::string& key) const { return keys_.at(key); }

 private:
  void raise(const std::string& key, double value) { keys_[key] = std::max(keys_[key], value); }
  std::map<std::string, double> keys_;
};

class BakedCampaign : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int level = 1; level <= 10; ++level) {
      const fs::path data = game_assets().folder() / "levels" / ("Level_" + std::to_string(level) + ".ini");
      ASSERT_TRUE(fs::exists(data)) << "level " << level << " is not baked";
    }
    run();
  }
  static const engine::sdl::FolderAssets& game_assets() { return testing_support::baked_assets(); }

  // A run of the game on the folder, as a player starts it.
  void run() {
    game = std::make_unique<BakedGame>(folder.path());
    game->world().random().fix_random_seed(kSeed + runs++);
    game->start();
    player = std::make_unique<Player>(*game);
    player->wait();
  }

  // The level the map shows: its preview is the one in sight.
  int shown_level() {
    int shown = 0;
    for (int n = 1; n <= 10; ++n) {
      const engine::Instance* preview = game->world().first("Level_Map_Image_" + std::to_string(n));
      if (preview != nullptr && preview->opacity > 0) shown = shown == 0 ? n : -1;
    }
    return shown;
  }
  bool shows_lock(int level) {
    const engine::Instance* lock = game->world().first("Map_" + std::to_string(level));
    return lock != nullptr && lock->opacity > 0 && lock->visible;
  }

  // On the map: turns to the level with the arrows, by the shorter way round.
  void turn_to(int level) {
    ASSERT_EQ(player->scene(), "Level_Map_Screen");
    for (int presses = 0; shown_level() != level; ++presses) {
      ASSERT_LT(presses, 10) << "the map never shows level " << level;
      const int shown = shown_level();
      ASSERT_GT(shown, 0) << "the map shows no one level";
      const bool up = (level - shown + 10) % 10 <= 5;
      player->tap_scene(player->where(up ? "Level_Map_Previous_I" : "Level_Map_Next_I"));
      player->wait(2);
    }
  }

  // From the map: starts the shown level with or without the countdown.
  void play(int level, bool countdown) {
    turn_to(level);
    ASSERT_FALSE(shows_lock(level));
    player->leave_by(player->where(countdown ? "Play_with_Timer" : "Play_no_Timer"), "Level_" + std::to_string(level));
    player->read_level(level);
    player->new_level();
    // The countdown starts at four minutes, or "N/A" stands in its place.
    EXPECT_TRUE(player->shows_text(countdown ? "04:00" : "N/A") || player->shows_text("03:59"));
  }

  // A cleared level: the panel of the rating slides in, and a press leads back to the map,
  // which shows the level with its stars and counts.
  void leave_cleared(int stars) {
    const std::string group(state::suffix(state::Level::of_number(level_now()).group));
    const std::string panel = "Code_Level_Clear_Stars_" + std::to_string(stars) + (group.empty() ? "_I" : group);
    ASSERT_TRUE(game->world().exists(panel)) << "no " << panel;
    player->wait(kPanelArrives);
    player->leave_by({500, 300}, "Level_Map_Screen");
  }
  void leave_game_over() {
    for (int i = 0; i <= kCountdownFrames && !game->world().exists("Code_Game_Over"); ++i) player->wait();
    ASSERT_TRUE(game->world().exists("Code_Game_Over"));
    EXPECT_LE(game->world().scene_frame(), kCountdownFrames + 2);
    player->wait(kPanelArrives);
    player->leave_by({500, 300}, "Level_Map_Screen");
  }
  void leave_by_exit() { player->leave_by(player->where<level::Code_Exit>(), "Level_Map_Screen"); }

  int level_now() { return std::stoi(player->scene().substr(std::string("Level_").size())); }

  // Back on the map after a play: the file holds the progress, and the map shows the level
  // just played with its counters as the file has them.
  void check_after(const ExpectedProgress::Play& play) {
    expected.add(play);
    const std::string when = "after a play of level " + std::to_string(play.level);
    expected.check(folder.settings(), when);
    SCOPED_TRACE(when);
    ASSERT_EQ(player->scene(), "Level_Map_Screen");
    EXPECT_EQ(shown_level(), play.level);
    const std::string n = std::to_string(play.level);
    const auto two = [](double v) { return (v < 10 ? "0" : "") + std::to_string(static_cast<int>(v)); };
    EXPECT_TRUE(player->shows_text(two(expected["level" + n + "objectsfound"]) + "/40"));
    EXPECT_TRUE(player->shows_text(two(expected[slot_key("ach_unlock", play.level)]) + "/10"));
    char best[16];
    std::snprintf(best, sizeof best, "%05.0f", expected[slot_key("bestscore", play.level)]);
    EXPECT_TRUE(player->shows_text(best)) << best;
  }

  // The next level cannot be started while it is locked: the map shows its lock, and its play
  // buttons do nothing.
  void check_locked(int level) {
    turn_to(level);
    EXPECT_TRUE(shows_lock(level));
    player->tap_scene(player->where("Play_no_Timer"));
    player->wait(10);
    player->tap_scene(player->where("Play_with_Timer"));
    player->wait(10);
    EXPECT_EQ(player->scene(), "Level_Map_Screen");
  }

  DataFolder folder;
  std::unique_ptr<BakedGame> game;
  std::unique_ptr<Player> player;
  ExpectedProgress expected;
  int runs = 0;
};

// Lists which achievements a play won, by leaving out those it did not.
std::vector<Achievement> all_but(const std::set<Achievement>& not_won) {
  std::vector<Achievement> won;
  for (Achievement kind : kEvery) {
    if (not_won.count(kind) == 0) won.push_back(kind);
  }
  return won;
}

TEST_F(BakedCampaign, TenLevelsInOrderByPressesAlone) {
  using A = Achievement;
  Player& p = *player;
  ASSERT_EQ(p.scene(), "Main_Screen");
  EXPECT_FALSE(fs::exists(folder.settings()));
  p.leave_by(p.where("Code_Play_Button"), "Level_Map_Screen");
  EXPECT_EQ(shown_level(), 1);
  EXPECT_FALSE(shows_lock(1));
  for (int level = 2; level <= 10; ++level) {
    turn_to(level);
    EXPECT_TRUE(shows_lock(level)) << "level " << level << " is open in a fresh game";
  }
  check_locked(2);

  // Level 1: steady and flawless, every achievement and five stars.
  play(1, false);
  p.find_all(40);
  ASSERT_FALSE(HasFatalFailure());
  leave_cleared(5);
  check_after({1, 40, 10000, 5, true, kEvery});

  // Level 2: against the clock, one miss after the first find: four stars.
  play(2, true);
  p.find();
  p.miss();
  p.find_all(39);
  leave_cleared(4);
  check_after({2, 40, 9950, 4, true, all_but({A::kScore10000, A::kNoMistakes, A::kFiveStars})});

  // Level 3: zoomed in for a while, flawless but slow: three stars.
  play(3, false);
  p.find_all(20);
  p.zoom_in();
  {
    const engine::Rect& v = game->world().view;
    EXPECT_DOUBLE_EQ(v.w, 500);
    EXPECT_DOUBLE_EQ(v.h, 300);
  }
  EXPECT_GT(p.find_in_sight(3), 0) << "no listed item was in sight while zoomed";
  p.pinch(false);
  EXPECT_DOUBLE_EQ(game->world().view.w, 1000);
  p.find_all(39 - p.found());
  p.wait(kFiveMinutes + 1 - static_cast<int>(game->world().scene_frame()));
  p.find();
  leave_cleared(3);
  check_after({3, 40, 10000, 3, true, all_but({A::kLevelIn5Minutes, A::kFiveStars})});

  // Level 4: against the clock, more than a hundred misses: two stars.
  play(4, true);
  p.find_all(39);
  for (int i = 0; i < 101; ++i) p.miss();
  p.find();
  EXPECT_EQ(p.score(), 10000 - 101 * 50);
  leave_cleared(2);
  check_after({4, 40, 9750, 2, true, all_but({A::kScore10000, A::kNoMistakes, A::kFiveStars})});

  // Level 5: two hints, the new-level panel at 30 finds, then the clock runs out.
  play(5, true);
  p.find_all(25);
  p.hint_and_find();
  p.hint_and_find();
  p.find_all(2);
  EXPECT_FALSE(game->world().exists("Code_New_Level_II"));
  p.find();
  EXPECT_TRUE(game->world().exists("Code_New_Level_II")) << "no new-level panel at 30 finds";
  p.find_all(2);  // the first closes the panel and counts all the same
  EXPECT_FALSE(game->world().exists("Code_New_Level_II"));
  leave_game_over();
  check_after(
      {5, 32, 8000, 0, true, {A::kScore5000, A::kObjects5In30, A::kObjects10In30, A::kScore1000In10, A::kNoHint20}});

  // Level 6: left by its exit after ten finds, which opens nothing; then played again, faster
  // than the judging, for five stars.
  play(6, true);
  p.find_all(10);
  leave_by_exit();
  check_after({6, 10, 2500, 0, false, {A::kObjects5In30, A::kObjects10In30, A::kScore1000In10}});
  check_locked(7);
  play(6, false);
  p.find_all(40, 1);
  leave_cleared(5);
  check_after({6, 40, 10000, 5, true, kEvery});

  // The game is closed from the map and started again: the progress is read back.
  p.leave_by(p.where("Code_Map_Exit"), "Main_Screen");
  game->game.close();
  run();
  Player& q = *player;
  q.leave_by(q.where("Code_Play_Button"), "Level_Map_Screen");
  EXPECT_EQ(shown_level(), 1);
  EXPECT_TRUE(q.shows_text("40/40"));
  EXPECT_TRUE(q.shows_text("10/10"));

  // Level 7: a find in every frame the list allows, five stars.
  play(7, false);
  q.find_all(40, 1);
  leave_cleared(5);
  check_after({7, 40, 10000, 5, true, kEvery});

  // Level 8: the clock runs out at twelve finds, which opens nothing; then cleared with misses
  // between finds, within five minutes: four stars.
  play(8, true);
  q.find_all(12);
  leave_game_over();
  check_after({8, 12, 3000, 0, false, {A::kObjects5In30, A::kObjects10In30, A::kScore1000In10}});
  check_locked(9);
  play(8, false);
  for (int i = 0; i < 40; ++i) {
    q.find();
    if (i % 4 == 3 && i < 39) q.miss();
  }
  leave_cleared(4);
  check_after({8, 40, q.peak(), 4, true, all_but({A::kScore10000, A::kNoMistakes, A::kFiveStars})});

  // Level 9: a hint early and a zoom: five stars, but not the one for no hint.
  play(9, true);
  q.find_all(5);
  q.hint_and_find();
  q.zoom_in();
  q.find_in_sight(2);
  q.pinch(false);
  q.find_all(40 - q.found());
  leave_cleared(5);
  check_after({9, 40, 10000, 5, true, all_but({A::kNoHint})});

  // Level 10, the last: no new-level panel at 30 finds and no level after it.
  play(10, false);
  for (int i = 0; i < 40; ++i) {
    q.find();
    EXPECT_FALSE(game->world().exists("Code_New_Level_III")) << "after find " << i + 1;
  }
  leave_cleared(5);
  check_after({10, 40, 10000, 5, false, kEvery});
}

}  // namespace
