#include <gtest/gtest.h>

#include <cmath>

#include "engine/sdl/input_translator.h"
#include "level/level_game.h"

namespace {

using testing_support::LevelGame;

struct ZoomTest : ::testing::Test {
  LevelGame game;
  void SetUp() override {
    game.start_level(3);
    game.step();
  }
  [[nodiscard]] engine::Rect view() const { return game.world.view; }
  [[nodiscard]] double scale() { return game.tracker().zoom.view_scale; }
  // Both fingers down, 200 apart about the middle of the display.
  void start_pinch() {
    game.down(400, 300, 0);
    game.down(600, 300, 1);
    game.step();
  }
  void spread_to(double half_width) {
    game.move(500 - half_width, 300, 0);
    game.move(500 + half_width, 300, 1);
    game.step();
  }
  // Zoomed in twice, with the view settled on the middle of the scene.
  void zoom_in_fully() {
    start_pinch();
    spread_to(200);
    game.step(2);
  }
  [[nodiscard]] bool view_is_finite() const {
    const engine::Rect v = view();
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.w) && std::isfinite(v.h);
  }
};

TEST_F(ZoomTest, APinchHoldsOffJudgingAndFindsForFifteenFrames) {
  start_pinch();
  const auto started = game.frame();
  EXPECT_EQ(game.state.zoom, 1);
  EXPECT_EQ(game.controller().animationplaying, 1);
  game.run_to(started + 14);
  EXPECT_EQ(game.state.zoom, 1);
  EXPECT_EQ(game.controller().animationplaying, 1);
  game.step();
  EXPECT_EQ(game.state.zoom, 0);
  EXPECT_EQ(game.controller().animationplaying, 0);
}

TEST(ZoomGuard, APressIsNotJudgedWhenTheSecondFingerFollowsWithinFourFrames) {
  for (int delay = 0; delay <= 5; ++delay) {
    LevelGame game;
    game.start_level(3);
    game.step();
    game.down(500, 300, 0);
    game.step(delay);
    game.down(600, 300, 1);
    game.step(6 - delay);
    EXPECT_EQ(game.world.count("Code_Wrong"), delay == 5 ? 1 : 0) << "second finger " << delay << " frames later";
  }
}

TEST_F(ZoomTest, SpreadingScalesBetweenTheStartSizeAndHalfOfIt) {
  start_pinch();
  EXPECT_EQ(view(), (engine::Rect{0, 0, 1000, 600}));
  spread_to(200);  // twice the start distance
  EXPECT_DOUBLE_EQ(scale(), 0.5);
  EXPECT_DOUBLE_EQ(view().w, 500);
  EXPECT_DOUBLE_EQ(view().h, 300);
  spread_to(300);
  EXPECT_DOUBLE_EQ(scale(), 0.5);
  spread_to(50);  // closer than at the start
  EXPECT_DOUBLE_EQ(scale(), 1);
  spread_to(125);
  EXPECT_DOUBLE_EQ(scale(), 0.8);
}

TEST_F(ZoomTest, ThePictureFollowsTheFingers) {
  zoom_in_fully();
  // The point under the fingers as the pinch started comes back under them.
  EXPECT_DOUBLE_EQ(view().x, 250);
  EXPECT_DOUBLE_EQ(view().y, 150);
  game.move(200, 250, 0);  // both fingers 100 to the left and 50 up
  game.move(600, 250, 1);
  game.step(2);
  EXPECT_DOUBLE_EQ(view().x, 300);
  EXPECT_DOUBLE_EQ(view().y, 175);
}

TEST(ZoomBounds, PanningPastAnEdgeStopsTheViewThere) {
  struct Case {
    engine::Point start;  // the fingers' midpoint as the pinch starts, on the display
    engine::Point drag;   // where it is dragged to
    bool low_edges;       // the view ends on the left and top edges, else on the right and bottom
  };
  for (const Case c : {Case{{150, 150}, {850, 450}, true}, Case{{850, 450}, {150, 150}, false}}) {
    LevelGame game;
    game.start_level(3);
    game.step();
    game.down(c.start.x - 100, c.start.y, 0);
    game.down(c.start.x + 100, c.start.y, 1);
    game.step();
    game.move(c.start.x - 150, c.start.y, 0);  // spread by half: scale 2/3
    game.move(c.start.x + 150, c.start.y, 1);
    game.step();
    game.move(c.drag.x - 150, c.drag.y, 0);
    game.move(c.drag.x + 150, c.drag.y, 1);
    game.step(4);
    const engine::Rect v = game.world.view;
    EXPECT_NEAR(v.w, 1000 * 2.0 / 3, 1e-9);
    if (c.low_edges) {
      EXPECT_EQ(v.x, 0);
      EXPECT_EQ(v.y, 0);
    } else {
      EXPECT_DOUBLE_EQ(v.x + v.w, 1000);
      EXPECT_DOUBLE_EQ(v.y + v.h, 600);
    }
  }
}

TEST_F(ZoomTest, OneFingerAloneNeitherZoomsNorPans) {
  zoom_in_fully();
  game.up(1);
  game.step();
  const engine::Rect before = view();
  game.move(100, 100, 0);
  game.step(3);
  EXPECT_EQ(view(), before);
}

TEST_F(ZoomTest, LiftingEitherFingerFirstNeitherJumpsNorSticks) {
  for (int lifted : {0, 1}) {
    SCOPED_TRACE(lifted);
    zoom_in_fully();
    const engine::Rect settled = view();
    game.up(lifted);
    game.step();
    game.move(900, 500, 1 - lifted);  // the other finger wanders off
    game.step(2);
    EXPECT_EQ(view(), settled);
    game.down(200, 100, lifted);  // and the lifted one comes back somewhere else
    game.step(2);
    EXPECT_EQ(view(), settled);
    game.up(0);
    game.up(1);
    game.step();
  }
}

// Without a touch screen the mouse stands in for the second finger: the wheel pinches about the
// cursor and a right-button drag pans, while touch point 0 only hovers.
struct MouseZoomTest : ZoomTest {
  engine::sdl::InputTranslator translator{game.world.input()};
  MouseZoomTest() { translator.set_layout(engine::sdl::fit(1000, 625, true), 1000, 625, 1); }
  void send(SDL_Event e) { translator.handle(e); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      translator.before_frame();
      game.step();
    }
  }
  void wheel(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1;
    e.wheel.preciseY = 1;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    send(e);
  }
  void right(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_RIGHT;
      e.button.x = x;
      e.button.y = y;
    }
    send(e);
  }
};

TEST_F(MouseZoomTest, AWheelNotchZoomsInAboutTheCursorAndFindsNothing) {
  const double score = game.world.score;
  wheel(300, 250);
  frames(8);
  EXPECT_NEAR(scale(), 0.8, 1e-9);
  // The point of the picture under the cursor stays under it.
  const engine::Rect v = view();
  EXPECT_NEAR(v.x + 300 * v.w / 1000, 300, 1e-9);
  EXPECT_NEAR(v.y + 250 * v.h / 600, 250, 1e-9);
  frames(20);
  EXPECT_EQ(game.world.score, score);
  EXPECT_EQ(view(), v);
}

TEST_F(MouseZoomTest, ARightDragPansTheZoomedPicture) {
  wheel(500, 300);
  wheel(500, 300);
  frames(12);
  const engine::Rect zoomed = view();
  ASSERT_LT(zoomed.w, 1000);
  right(SDL_MOUSEBUTTONDOWN, 500, 300);
  frames(1);
  right(SDL_MOUSEMOTION, 450, 280);
  frames(2);
  right(SDL_MOUSEBUTTONUP, 450, 280);
  frames(2);
  EXPECT_EQ(view().w, zoomed.w);  // a pan keeps the size
  EXPECT_GT(view().x, zoomed.x);  // dragged left and up: the view moves right and down
  EXPECT_GT(view().y, zoomed.y);
}

TEST_F(ZoomTest, TwoFingersOnOneSpotKeepTheScale) {
  game.down(500, 300, 0);
  game.down(500, 300, 1);
  game.step();
  EXPECT_TRUE(view_is_finite());
  EXPECT_EQ(scale(), 1);
  game.move(600, 300, 1);  // the spread measures from where they first part
  game.step();
  EXPECT_EQ(scale(), 1);
  game.move(700, 300, 1);
  game.step();
  EXPECT_DOUBLE_EQ(scale(), 0.5);
  game.move(500, 300, 1);  // together again, zoomed in
  game.step();
  EXPECT_DOUBLE_EQ(scale(), 0.5);
  EXPECT_TRUE(view_is_finite());
}

}  // namespace
