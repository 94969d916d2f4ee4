/*
 * Feeds hand-built SDL events to InputTranslator and checks the two engine fingers and the back
 * key that come out. Screen ties the parts together: its helpers turn display units into the
 * coordinates that an event carries, handle() takes the event, and frame() moves the result into
 * Input, where f() reads it. Events wait for the next frame() call, so several sent in a row test
 * what one frame makes of them. Tests build their own Screen, so no finger or button state carries
 * over between them.
 */
#include "engine/sdl/input_translator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Finger;
using engine::Point;
using engine::sdl::InputTranslator;

// A window of 800 x 400 points on a display of two pixels a point: 1600 x 800 pixels. The scene
// with its strip fits at 1.28 pixels a unit, 1280 x 768 from x 160, with margins left and right
// and the strip below.
constexpr double kPixelsWide = 1600;
constexpr double kPixelsHigh = 800;
// Mouse and wheel events carry whole points, finger events a fraction of the window. Truncating to
// a point can move a place by almost 2 / 1.28 = 1.56 units, more than the tolerance of 1 used
// below, so the places are chosen to fall on whole points: 250 becomes 160 + 250 * 1.28 = 480
// pixels, or 240 points.
constexpr double kPixelsPerPoint = 2;
constexpr double kSceneLeft = 160;
// The smaller of 1600 / 1000 and 800 / 625, where 625 is 600 units of scene and 25 of strip. The
// width left over, 1600 - 1280, is halved to give the 160 above.
constexpr double kPixelsPerUnit = 1.28;

// The window pixel of a display point.
double pixel_x(double display_x) { return kSceneLeft + display_x * kPixelsPerUnit; }
double pixel_y(double display_y) { return display_y * kPixelsPerUnit; }

enum class Device { kFinger, kMouse };

struct Screen {
  engine::Input input;
  // Must stay below `input`: it is built from it, and members are initialised in the order of
  // their declaration.
  InputTranslator translator{input};

  Screen() {
    translator.set_layout(engine::sdl::fit(kPixelsWide, kPixelsHigh, true), kPixelsWide, kPixelsHigh, kPixelsPerPoint);
  }

  void finger(Uint32 type, SDL_FingerID id, double px, double py) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = static_cast<float>(px / kPixelsWide);
    e.tfinger.y = static_cast<float>(py / kPixelsHigh);
    translator.handle(e);
  }
  void touch(Uint32 type, SDL_FingerID id, double display_x, double display_y) {
    finger(type, id, pixel_x(display_x), pixel_y(display_y));
  }
  void mouse(Uint32 type, Uint8 button, double px, double py, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, and motion and button events lay out their fields differently, so the
    // branch has to follow the type. Motion does not use `button`, hence the 0 that callers pass.
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = static_cast<Sint32>(px / kPixelsPerPoint);
      e.motion.y = static_cast<Sint32>(py / kPixelsPerPoint);
    } else {
      e.button.which = which;
      e.button.button = button;
      e.button.x = static_cast<Sint32>(px / kPixelsPerPoint);
      e.button.y = static_cast<Sint32>(py / kPixelsPerPoint);
    }
    translator.handle(e);
  }
  void click_at(Uint32 type, Uint8 button, double display_x, double display_y) {
    mouse(type, button, pixel_x(display_x), pixel_y(display_y));
  }
  void wheel(float notches, double display_x, double display_y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = notches;
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.mouseX = static_cast<Sint32>(pixel_x(display_x) / kPixelsPerPoint);
    e.wheel.mouseY = static_cast<Sint32>(pixel_y(display_y) / kPixelsPerPoint);
    translator.handle(e);
  }
  void frame() {
    translator.before_frame();
    input.begin_frame();
  }
  [[nodiscard]] const Finger& f(int i) const { return input.finger(i); }
};

class TapWithin : public ::testing::TestWithParam<Device> {};

TEST_P(TapWithin, OneFrameIsAPressAtItsPlaceThenARelease) {
  Screen s;
  if (GetParam() == Device::kFinger) {
    s.touch(SDL_FINGERDOWN, 7, 250, 300);
    s.touch(SDL_FINGERMOTION, 7, 400, 100);
    s.touch(SDL_FINGERUP, 7, 400, 100);
  } else {
    s.click_at(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 250, 300);
    s.click_at(SDL_MOUSEMOTION, 0, 400, 100);
    s.click_at(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 400, 100);
  }
  s.frame();
  EXPECT_TRUE(s.f(0).pressed);
  // The press is reported where it went down, although the motion to 400, 100 arrived before the
  // frame did.
  EXPECT_NEAR(s.f(0).display.x, 250, 1);
  EXPECT_NEAR(s.f(0).display.y, 300, 1);
  EXPECT_FALSE(s.f(1).down);
  s.frame();
  EXPECT_TRUE(s.f(0).released);
  EXPECT_FALSE(s.f(0).down);
  s.frame();
  EXPECT_FALSE(s.f(0).pressed || s.f(0).released);
}

INSTANTIATE_TEST_SUITE_P(FingerAndMouse, TapWithin, ::testing::Values(Device::kFinger, Device::kMouse));

TEST(InputTranslator, APressOutsideTheSceneIsNoPress) {
  struct Case {
    const char* where;
    double px;
    double py;
  };
  // The scene ends at pixel 768 downwards and 1440 to the right. For the mouse, the last case
  // truncates 1441 / 2 to 720 points, which is pixel 1440 or x = 1000, so the right edge itself
  // counts as outside.
  const Case cases[] = {
      {"left margin", kSceneLeft - 5, 300},
      {"right margin", kPixelsWide - 5, 300},
      {"banner strip", 800, 780},
      {"just past the right edge", pixel_x(1000) + 1, 300},
  };
  for (const Case& c : cases) {
    for (const Device device : {Device::kFinger, Device::kMouse}) {
      Screen s;
      if (device == Device::kFinger) {
        s.finger(SDL_FINGERDOWN, 1, c.px, c.py);
        s.finger(SDL_FINGERUP, 1, c.px, c.py);
      } else {
        s.mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, c.px, c.py);
        s.mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, c.px, c.py);
      }
      // Two frames, because a press and a release sent together are spread over two.
      for (int frame = 0; frame < 2; ++frame) {
        s.frame();
        EXPECT_FALSE(s.f(0).pressed || s.f(0).down || s.f(1).pressed) << c.where;
      }
    }
  }
}

TEST(InputTranslator, AFingerThatSlidesIntoTheMarginKeepsItsPlaceOffTheScene) {
  Screen s;
  s.touch(SDL_FINGERDOWN, 1, 10, 300);
  s.frame();
  // 64 pixels are 50 units, hence the -50 below.
  s.finger(SDL_FINGERMOTION, 1, kSceneLeft - 64, pixel_y(300));
  s.frame();
  EXPECT_TRUE(s.f(0).down);
  EXPECT_NEAR(s.f(0).display.x, -50, 1);  // not clamped onto the edge
  s.finger(SDL_FINGERUP, 1, kSceneLeft - 64, pixel_y(300));
  s.frame();
  EXPECT_TRUE(s.f(0).released);
}

TEST(InputTranslator, AThirdFingerIsIgnoredAndTheOthersKeepTheirPoints) {
  Screen s;
  s.touch(SDL_FINGERDOWN, 11, 100, 100);
  s.touch(SDL_FINGERDOWN, 22, 200, 200);
  s.touch(SDL_FINGERDOWN, 33, 300, 300);
  s.frame();
  EXPECT_TRUE(s.f(0).pressed && s.f(1).pressed);
  // The ignored finger's later events must not move or free a point that belongs to 11 or 22.
  s.touch(SDL_FINGERMOTION, 33, 900, 500);
  s.touch(SDL_FINGERUP, 33, 900, 500);
  s.touch(SDL_FINGERUP, 11, 100, 100);  // the first lifted first
  s.frame();
  EXPECT_TRUE(s.f(0).released);
  EXPECT_TRUE(s.f(1).down);
  EXPECT_NEAR(s.f(1).display.x, 200, 1);
  // A new finger takes the free point 0, not the lifted third one's.
  s.touch(SDL_FINGERDOWN, 44, 600, 400);
  s.frame();
  EXPECT_TRUE(s.f(0).pressed);
  EXPECT_NEAR(s.f(0).display.x, 600, 1);
}

TEST(InputTranslator, MouseEventsMadeFromTouchesAreNotSeenTwice) {
  Screen s;
  s.touch(SDL_FINGERDOWN, 5, 500, 300);
  s.mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, pixel_x(500), pixel_y(300), SDL_TOUCH_MOUSEID);
  s.touch(SDL_FINGERUP, 5, 500, 300);
  s.mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, pixel_x(500), pixel_y(300), SDL_TOUCH_MOUSEID);
  // SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch. This one has no release
  // after it: if it were taken, one of the four frames would count a second press.
  s.mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, pixel_x(500), pixel_y(300), SDL_TOUCH_MOUSEID);
  int presses = 0;
  for (int i = 0; i < 4; ++i) {
    s.frame();
    presses += (s.f(0).pressed ? 1 : 0) + (s.f(1).pressed ? 1 : 0);
  }
  EXPECT_EQ(presses, 1);
}

TEST(InputTranslator, TheWheelIsAShortPinchAboutTheCursorThatPressesNothing) {
  Screen s;
  s.wheel(1, 400, 250);
  double first_spread = 0;
  double last_spread = 0;
  bool went_down = false;
  bool came_up = false;
  for (int i = 0; i < 8; ++i) {
    s.frame();
    // Finger 0 has a place but is not down, so code that waits for the first finger's press sees
    // nothing. Finger 1 alone carries the down and the up.
    EXPECT_FALSE(s.f(0).pressed || s.f(0).down);
    if (s.f(1).pressed) {
      went_down = true;
      first_spread = s.f(1).display.x - s.f(0).display.x;
    }
    if (s.f(1).down) {
      EXPECT_NEAR((s.f(0).display.x + s.f(1).display.x) / 2, 400, 1);
      EXPECT_NEAR(s.f(0).display.y, 250, 1);
      last_spread = s.f(1).display.x - s.f(0).display.x;
    }
    came_up = came_up || s.f(1).released;
  }
  EXPECT_TRUE(went_down && came_up);
  EXPECT_GT(first_spread, 0);
  // One notch widens the spread by a quarter in the course of the pinch. The ratio means zooming
  // in only because the first spread is positive, which is checked above.
  EXPECT_NEAR(last_spread / first_spread, 1.25, 0.01);  // spread apart: zoomed in
}

TEST(InputTranslator, ARightDragPansWithTwoFingersThatFollowTheCursor) {
  Screen s;
  s.click_at(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 500, 300);
  s.frame();
  EXPECT_TRUE(s.f(1).pressed);
  EXPECT_FALSE(s.f(0).pressed || s.f(0).down);
  const double spread = s.f(1).display.x - s.f(0).display.x;
  s.click_at(SDL_MOUSEMOTION, 0, 600, 350);
  s.frame();
  EXPECT_NEAR((s.f(0).display.x + s.f(1).display.x) / 2, 600, 1);
  EXPECT_NEAR(s.f(1).display.y, 350, 1);
  EXPECT_NEAR(s.f(1).display.x - s.f(0).display.x, spread, 1e-9);  // no zoom
  s.click_at(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 600, 350);
  s.frame();
  EXPECT_TRUE(s.f(1).released);
  EXPECT_FALSE(s.f(0).pressed);
}

TEST(InputTranslator, TheBackKeyOnce) {
  Screen s;
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_AC_BACK;
  s.translator.handle(e);
  e.key.repeat = 1;  // held down: not pressed again
  s.translator.handle(e);
  s.frame();
  EXPECT_TRUE(s.input.back_pressed());
  s.frame();
  EXPECT_FALSE(s.input.back_pressed());
}

}  // namespace
