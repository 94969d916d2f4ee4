#include "state/settings.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "support/fakes.h"

namespace {

std::vector<std::string> keys_of(void (*visit)(state::GameState&, const state::KeyVisitor&)) {
  state::GameState s;
  std::vector<std::string> keys;
  visit(s, [&](const std::string& key, double&, double) { keys.push_back(key); });
  return keys;
}

TEST(SettingsKeys, AreTheFileKeysInTheirWriteOrder) {
  const auto progress = keys_of(state::visit_progress_keys);
  const auto layout = keys_of(state::visit_layout_keys);
  ASSERT_EQ(progress.size(), 226U);
  ASSERT_EQ(layout.size(), 46U);
  EXPECT_EQ(progress[0], "muted");
  EXPECT_EQ(progress[1], "codescore5000_lvl_1_I");
  EXPECT_EQ(progress[10], "stars5_lvl_1_I");
  EXPECT_EQ(progress[11], "codescore5000_lvl_2_I");
  EXPECT_EQ(progress[120], "stars5_lvl_4_III");
  EXPECT_EQ(progress[121], "starsL1of1");
  EXPECT_EQ(progress[180], "starsL12of5");
  EXPECT_EQ(progress[181], "levelunlock2");
  EXPECT_EQ(progress[190], "level1objectsfound");
  EXPECT_EQ(progress[202], "ach_unlock_lvl_1_I");
  EXPECT_EQ(progress[214], "bestscore_lvl_1_I");
  EXPECT_EQ(progress[225], "bestscore_lvl_4_III");
  EXPECT_EQ((std::vector<std::string>(layout.begin(), layout.begin() + 4)),
            (std::vector<std::string>{"objCounterDown_x", "objCounterDown_y", "codescore5000_x", "codescore10000_x"}));
  EXPECT_EQ(layout[12], "codescore5000_y");
  EXPECT_EQ(layout[22], "score_x");
  EXPECT_EQ(layout[33], "code_pick_an_object_y");
  EXPECT_EQ(layout[45], "code_out_4_y");
  std::set<std::string> all(progress.begin(), progress.end());
  all.insert(layout.begin(), layout.end());
  EXPECT_EQ(all.size(), 272U);
}

TEST(Settings, LoadGivesDefaultsForAbsentAndNonFiniteValuesAndKeepsTheRest) {
  testing_support::MemoryIni file;
  file.set("Options", "muted", 0);
  file.set("Options", "levelunlock3", 1);
  file.set("Options", "bestscore_lvl_2_II", std::numeric_limits<double>::quiet_NaN());
  file.set("Options", "code_exit_y", 1e308);
  state::GameState s;
  s.found(4) = 17;  // replaced by the file's (absent) value
  state::Load_Settings(s, file);
  EXPECT_EQ(s.muted, 0);
  EXPECT_EQ(s.unlocked(3), 1);
  EXPECT_EQ(s.best_score({state::Group::kII, 2}), 0);
  EXPECT_EQ(s.place(state::Place::kExit).y, 1e308);
  EXPECT_EQ(s.found(4), 0);
}

TEST(Settings, EachWriteKeepsTheOthersKeys) {
  testing_support::MemoryIni file;
  state::GameState s;
  s.place(state::Place::kSound) = {40, 50};
  state::Save_Layout(s, file);
  s.place(state::Place::kSound) = {0, 0};
  s.star(11, 3) = 1;
  state::Save_All_Progress(s, file);
  EXPECT_EQ(file.saved["Options"]["code_sound_x"], 40);
  EXPECT_EQ(file.saved["Options"]["starsL11of3"], 1);
  EXPECT_EQ(file.saves, 2);
}

// A file of a few keys: the save-all writes every progress key and leaves the layout keys out
// until the layout is written.
TEST(Settings, ASaveAllWritesEveryProgressKeyAndNoLayoutKey) {
  testing_support::MemoryIni file;
  file.set("Options", "level7objectsfound", 12);
  file.set("Options", "code_hint_x", 300);
  state::GameState s;
  state::Load_Settings(s, file);
  file.values.clear();
  state::Save_All_Progress(s, file);
  const auto& saved = file.saved["Options"];
  EXPECT_EQ(saved.size(), 226U);
  EXPECT_EQ(saved.at("muted"), 1);
  EXPECT_EQ(saved.at("level7objectsfound"), 12);
  EXPECT_EQ(saved.count("code_hint_x"), 0U);
  state::Save_Layout(s, file);
  EXPECT_EQ(file.saved["Options"].size(), 272U);
  EXPECT_EQ(file.saved["Options"].at("code_hint_x"), 300);
}

}  // namespace
