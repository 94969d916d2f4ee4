#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "panels/level_end.h"
#include "panels/new_level.h"
#include "support/test_game.h"

namespace {

using testing_support::TestGame;

// Stands in for what creates a panel in a level: in its frame handler of the chosen frame it
// makes the panel at the level's start point.
class Creator : public engine::Instance {
 public:
  Creator(std::int64_t frame, std::function<void(engine::World&)> make) : frame_(frame), make_(std::move(make)) {}
  [[nodiscard]] std::string type_name() const override { return "Creator"; }
  void on_step() override {
    if (world().scene_frame() == frame_) make_(world());
  }

 private:
  std::int64_t frame_;
  std::function<void(engine::World&)> make_;
};

// Counts the presses that reach it, and is named like whatever it stands in for.
class Stand_In : public engine::Instance {
 public:
  explicit Stand_In(std::string type) : type_(std::move(type)) {}
  [[nodiscard]] std::string type_name() const override { return type_; }
  void on_press_anywhere() override { ++presses; }
  int presses = 0;

 private:
  std::string type_;
};

constexpr std::int64_t kMadeAt = 3;  // the frame in which the panel comes

// Starts the game and goes to a level of its own: the countdown, the creator, and something
// else that takes presses, which it returns.
Stand_In* start_level(TestGame& game, const std::function<void(engine::World&)>& make) {
  game.start();
  game.world.add_scene("Level_Test", [make](engine::World& w) {
    w.place<Stand_In>(0, 0, "objCounterDown");
    w.place<Creator>(0, 0, kMadeAt, make);
    w.place<Stand_In>(0, 0, "Listener");
  });
  game.world.goto_scene("Level_Test");
  game.step();  // the title's first frame takes us there
  game.platform.ini.saves = 0;
  return dynamic_cast<Stand_In*>(game.world.first("Listener"));
}

// Runs frames up to and including `frame` of the level.
void step_to(TestGame& game, std::int64_t frame) {
  while (game.world.scene_frame() < frame) game.step();
}

class PanelTest : public ::testing::Test {
 protected:
  void start_level(const std::function<void(engine::World&)>& make) {
    listener = ::start_level(game, make);
    ASSERT_EQ(game.world.scene(), "Level_Test");
  }
  void step_to_panel() { step_to(game, kMadeAt); }
  [[nodiscard]] const engine::Instance* panel(const std::string& type) const { return game.world.first(type); }
  // Runs on from the panel's creation frame F, checking where it stands at each F + k given.
  void expect_path(const engine::Instance& shown, const std::vector<std::pair<int, double>>& path) {
    int at = 0;
    for (const auto& [frame, x] : path) {
      game.step(frame - at);
      at = frame;
      EXPECT_EQ(shown.x, x) << "F + " << frame;
      EXPECT_EQ(shown.y, 281) << "F + " << frame;
    }
  }

  TestGame game;
  Stand_In* listener = nullptr;
};

auto clear_panel(TestGame& game, int stars, state::Group group) {
  return [&game, stars, group](engine::World& w) {
    w.create<panels::Code_Level_Clear_Stars>(-500, 281, game.state, stars, group);
  };
}

TEST_F(PanelTest, ClearPanelsAreNamedByRatingAndGroup) {
  struct Case {
    int stars;
    state::Group group;
    const char* name;
  };
  for (const Case c : {Case{2, state::Group::kI, "Code_Level_Clear_Stars_2_I"},
                       Case{5, state::Group::kII, "Code_Level_Clear_Stars_5_II"},
                       Case{3, state::Group::kIII, "Code_Level_Clear_Stars_3_III"}}) {
    EXPECT_EQ(panels::Code_Level_Clear_Stars(game.state, c.stars, c.group).type_name(), c.name);
  }
  EXPECT_EQ(panels::Code_New_Level(game.state, state::Group::kI).type_name(), "Code_New_Level_I");
  EXPECT_EQ(panels::Code_New_Level(game.state, state::Group::kIII).type_name(), "Code_New_Level_III");
}

TEST_F(PanelTest, AClearPanelSavesStopsTheCountdownAndSlidesToRest) {
  start_level(clear_panel(game, 4, state::Group::kII));
  game.state.found(6) = 40;
  step_to_panel();
  const auto* shown = panel("Code_Level_Clear_Stars_4_II");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(game.platform.ini.saves, 1);
  EXPECT_EQ(game.platform.ini.saved["Options"]["level6objectsfound"], 40);
  EXPECT_EQ(game.state.over, 1);
  EXPECT_FALSE(game.world.exists("objCounterDown"));
  // Where it is drawn in each frame after its creation frame F.
  const std::vector<std::pair<int, double>> path = {{0, -468}, {1, -436}, {29, 460}, {30, 500}, {31, 500}, {90, 500}};
  expect_path(*shown, path);
}

TEST_F(PanelTest, AClearPanelDrawsItsRatingBelowItself) {
  start_level(clear_panel(game, 3, state::Group::kI));
  step_to_panel();
  game.step(40);
  std::vector<engine::SpriteDraw> drawn;
  for (const auto& c : game.world.canvas().commands()) {
    if (const auto* s = std::get_if<engine::SpriteDraw>(&c)) drawn.push_back(*s);
  }
  ASSERT_EQ(drawn.size(), 2U);
  EXPECT_EQ(drawn[0].sprite->name, "Code_Level_Clear_Stars");
  EXPECT_EQ(drawn[0].at, (engine::Point{500, 281}));
  EXPECT_EQ(drawn[1].sprite->name, "Clear_Rating_3");
  EXPECT_EQ(drawn[1].at, (engine::Point{500, 316}));
}

TEST_F(PanelTest, GameOverLeavesTheCountdownToRemoveItself) {
  start_level([this](engine::World& w) { w.create<panels::Code_Game_Over>(-500, 281, game.state); });
  step_to_panel();
  ASSERT_TRUE(game.world.exists("Code_Game_Over"));
  EXPECT_EQ(game.platform.ini.saves, 1);
  EXPECT_EQ(game.state.over, 1);
  EXPECT_TRUE(game.world.exists("objCounterDown"));
  game.step(30);
  EXPECT_EQ(panel("Code_Game_Over")->x, 500);
}

TEST(LevelEndPanels, TheNextPressAnywhereLeadsToTheMapWhetherSlidingOrAtRest) {
  for (const int wait : {1, 15, 45}) {
    SCOPED_TRACE(wait);
    TestGame game;
    start_level(game, clear_panel(game, 2, state::Group::kI));
    step_to(game, kMadeAt + wait - 1);
    game.tap(990, 590);
    game.step();
    EXPECT_EQ(game.world.scene(), "Level_Map_Screen");
  }
}

TEST_F(PanelTest, APressInTheCreationFrameDoesNotCloseIt) {
  start_level(clear_panel(game, 5, state::Group::kIII));
  step_to(game, kMadeAt - 1);
  game.tap(500, 300);
  game.step();  // the press and the panel in one frame
  EXPECT_EQ(game.world.scene(), "Level_Test");
  game.step(10);
  EXPECT_EQ(game.world.scene(), "Level_Test");
  game.tap(500, 300);
  game.step();
  EXPECT_EQ(game.world.scene(), "Level_Map_Screen");
}

TEST_F(PanelTest, TheNewLevelPanelSavesAndCrossesWithoutStopping) {
  start_level([this](engine::World& w) { w.create<panels::Code_New_Level>(-500, 281, game.state, state::Group::kI); });
  step_to_panel();
  const auto* shown = panel("Code_New_Level_I");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(game.platform.ini.saves, 1);
  EXPECT_EQ(game.state.over, 0);
  EXPECT_TRUE(game.world.exists("objCounterDown"));
  const std::vector<std::pair<int, double>> path = {{0, -475}, {1, -450}, {19, 0}, {39, 500}, {40, 525}, {100, 2025}};
  expect_path(*shown, path);
  EXPECT_TRUE(game.world.exists("Code_New_Level_I"));
}

TEST_F(PanelTest, TheNewLevelPanelGoesAtANewPressWhichTheLevelStillSees) {
  start_level([this](engine::World& w) { w.create<panels::Code_New_Level>(-500, 281, game.state, state::Group::kII); });
  step_to(game, kMadeAt - 1);
  game.down(500, 300);
  game.step();  // a press in its creation frame, held on
  game.step(5);
  EXPECT_TRUE(game.world.exists("Code_New_Level_II"));
  game.up();
  game.step();
  const int seen = listener->presses;
  game.tap(200, 300);
  game.step();
  EXPECT_FALSE(game.world.exists("Code_New_Level_II"));
  EXPECT_EQ(listener->presses, seen + 1);
  EXPECT_EQ(game.world.scene(), "Level_Test");
}

}  // namespace
