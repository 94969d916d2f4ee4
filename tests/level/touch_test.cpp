// Touches as SDL delivers them: pushed onto SDL's event queue, taken off it and turned into the
// game's touch points by the event translator, then played in a level.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sdl/input_translator.h"
#include "level/level_game.h"
#include "level/marks.h"

namespace {

using testing_support::LevelGame;

// A window of 1600 x 800 pixels: the scene fits at 1.28 pixels a unit, from x 160, with margins
// left and right.
constexpr double kPixelsWide = 1600;
constexpr double kPixelsHigh = 800;
constexpr double kSceneLeft = 160;
constexpr double kPixelsPerUnit = 1.28;

class Touch : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    translator.set_layout(engine::sdl::fit(kPixelsWide, kPixelsHigh, true), kPixelsWide, kPixelsHigh, 1);
    game.start_level(3);
    game.step(5);  // the find-list has filled
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  // A finger at a window pixel, as SDL gives it: in shares of the window.
  void finger_at_pixel(Uint32 type, SDL_FingerID id, double px, double py, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = static_cast<float>(px / kPixelsWide);
    e.tfinger.y = static_cast<float>(py / kPixelsHigh);
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  // A finger at a point of the display that shows the scene.
  void finger(Uint32 type, SDL_FingerID id, double x, double y, SDL_TouchID device = 1) {
    finger_at_pixel(type, id, kSceneLeft + x * kPixelsPerUnit, y * kPixelsPerUnit, device);
  }
  void mouse(Uint32 type, double x, double y, Uint32 which) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(kSceneLeft + x * kPixelsPerUnit);
    e.button.y = static_cast<Sint32>(y * kPixelsPerUnit);
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  // What the game's loop does for each frame: every waiting event, then the frame.
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) {
      SDL_Event e;
      while (SDL_PollEvent(&e) != 0) translator.handle(e);
      translator.before_frame();
      game.step();
    }
  }

  // A listed item in sight.
  [[nodiscard]] const board::Hidden_Item& listed_item() {
    const board::Hidden_Item* listed = nullptr;
    const engine::Rect v = game.world.view;
    game.world.for_each<board::Hidden_Item>([&](const board::Hidden_Item& i) {
      const bool in_sight = i.x > v.x + 1 && i.x < v.x + v.w - 1 && i.y > v.y + 1 && i.y < v.y + v.h - 1;
      if (listed == nullptr && i.L == 1 && in_sight) listed = &i;
    });
    EXPECT_NE(listed, nullptr);
    return *listed;
  }
  [[nodiscard]] double finds() { return game.controller().GlobalCount - level::Global_Counter::kNoFinds; }
  [[nodiscard]] int marks() {
    int count = 0;
    game.world.for_each<level::Code_Right>([&](const level::Code_Right&) { ++count; });
    game.world.for_each<level::Code_Wrong>([&](const level::Code_Wrong&) { ++count; });
    return count;
  }
  [[nodiscard]] double scale() { return game.tracker().zoom.view_scale; }

  LevelGame game;
  engine::sdl::InputTranslator translator{game.world.input()};
};

TEST_F(Touch, ATapWithinOneFrameFindsTheItemWhereItWentDown) {
  const board::Hidden_Item& item = listed_item();
  finger(SDL_FINGERDOWN, 7, item.x, item.y);
  finger(SDL_FINGERMOTION, 7, 900, 500);
  finger(SDL_FINGERUP, 7, 900, 500);
  frames();
  EXPECT_EQ(finds(), 1);
}

TEST_F(Touch, TwoFingersSpreadZoomInAndAThirdChangesNothing) {
  finger(SDL_FINGERDOWN, 1, 400, 300);
  finger(SDL_FINGERDOWN, 2, 600, 300);
  finger(SDL_FINGERDOWN, 3, 100, 150);
  frames();
  finger(SDL_FINGERMOTION, 1, 300, 300);
  finger(SDL_FINGERMOTION, 2, 700, 300);
  finger(SDL_FINGERMOTION, 3, 950, 500);
  frames(2);
  EXPECT_DOUBLE_EQ(scale(), 0.5);  // twice the spread, twice the size
  const engine::Rect v = game.world.view;
  EXPECT_NEAR(v.x + v.w / 2, 500, 1e-3);  // about the fingers' midpoint
  finger(SDL_FINGERUP, 3, 950, 500);
  frames(2);
  EXPECT_EQ(game.world.view, v);
  EXPECT_EQ(finds(), 0);
}

TEST_F(Touch, EitherFingerLiftedFirstLeavesTheViewAndTheNextTapWorks) {
  for (const SDL_FingerID lifted_first : {1, 2}) {
    SCOPED_TRACE(lifted_first);
    const SDL_FingerID other = 3 - lifted_first;
    finger(SDL_FINGERDOWN, 1, 400, 300);
    finger(SDL_FINGERDOWN, 2, 600, 300);
    frames();
    finger(SDL_FINGERMOTION, 1, 350, 300);
    finger(SDL_FINGERMOTION, 2, 650, 300);
    frames(2);
    const engine::Rect zoomed = game.world.view;
    finger(SDL_FINGERUP, lifted_first, 500, 300);
    frames();
    finger(SDL_FINGERMOTION, other, 900, 100);  // the one left down wanders off
    frames(2);
    EXPECT_EQ(game.world.view, zoomed);
    finger(SDL_FINGERUP, other, 900, 100);
    frames(20);  // past the pinch's guard
    // Both points are free again: a tap is a press of point 0 and finds what it lands on.
    const double before = finds();
    const board::Hidden_Item& item = listed_item();
    const engine::Rect v = game.world.view;
    const double x = (item.x - v.x) * engine::kDisplayWidth / v.w;
    const double y = (item.y - v.y) * engine::kDisplayHeight / v.h;
    finger(SDL_FINGERDOWN, 9, x, y);
    finger(SDL_FINGERUP, 9, x, y);
    frames();
    EXPECT_EQ(finds(), before + 1);
    frames(20);
  }
}

TEST_F(Touch, ATouchInTheMarginIsNoPressEvenWhenItSlidesIn) {
  const board::Hidden_Item& item = listed_item();
  const double item_y = item.y * kPixelsPerUnit;
  finger_at_pixel(SDL_FINGERDOWN, 4, kSceneLeft / 2, item_y);  // beside the scene, level with the item
  frames();
  finger(SDL_FINGERMOTION, 4, item.x, item.y);
  frames();
  finger(SDL_FINGERUP, 4, item.x, item.y);
  frames(10);
  EXPECT_EQ(finds(), 0);
  EXPECT_EQ(marks(), 0);  // no press judged either
}

TEST_F(Touch, MouseEventsMadeFromTouchesAndTouchesMadeFromTheMouseAreNotSeenTwice) {
  // A tap, with the mouse events SDL makes of it.
  const board::Hidden_Item& first = listed_item();
  finger(SDL_FINGERDOWN, 5, first.x, first.y);
  mouse(SDL_MOUSEBUTTONDOWN, first.x, first.y, SDL_TOUCH_MOUSEID);
  finger(SDL_FINGERUP, 5, first.x, first.y);
  mouse(SDL_MOUSEBUTTONUP, first.x, first.y, SDL_TOUCH_MOUSEID);
  frames(10);
  EXPECT_EQ(finds(), 1);
  EXPECT_EQ(marks(), 1);
  // A click, with the touch SDL makes of it: no second finger, so no pinch.
  frames(20);
  const board::Hidden_Item& second = listed_item();
  mouse(SDL_MOUSEBUTTONDOWN, second.x, second.y, 0);
  finger(SDL_FINGERDOWN, 0, second.x, second.y, SDL_MOUSE_TOUCHID);
  mouse(SDL_MOUSEBUTTONUP, second.x, second.y, 0);
  finger(SDL_FINGERUP, 0, second.x, second.y, SDL_MOUSE_TOUCHID);
  frames();
  EXPECT_EQ(game.state.zoom, 0);
  EXPECT_EQ(finds(), 2);
}

}  // namespace
