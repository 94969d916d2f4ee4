/*
 * Runs a World on a fake platform and fake assets and checks in which order and in which frame
 * instances get their events. Probes append a line per event to one shared log. A test adds a
 * scene whose builder places probes and sets their hooks, starts it, pushes touches, runs frames
 * and compares the log, mostly filtered by only(). Creation in the first scene is logged at frame
 * 0 and the first step at frame 1, and the expected numbers count from there.
 */
#include "engine/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fakes.h"

namespace {

using engine::Instance;
using engine::World;

// An instance that writes what happens to it into a shared log, as "name:event@scene_frame".
class Probe : public Instance {
 public:
  Probe(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  [[nodiscard]] std::string type_name() const override { return name_; }
  void on_create() override {
    set_sprite("box");
    note("create");
    if (on_created) on_created(*this);
  }
  void on_timer(int index) override {
    note("timer" + std::to_string(index));
    if (on_timer_run) on_timer_run(*this, index);
  }
  void on_step() override {
    note("step");
    if (on_stepped) on_stepped(*this);
  }
  void on_enter() override { note("enter"); }
  void on_press() override {
    note("press");
    if (on_pressed) on_pressed(*this);
  }
  void on_press_anywhere() override { note("anywhere"); }
  void on_release() override { note("release"); }
  void on_leave() override { note("leave"); }
  void on_scene_end() override { note("end"); }
  void note(const std::string& what) {
    log_.push_back(name_ + ":" + what + "@" + std::to_string(world().scene_frame()));
  }

  // Scene builders set these after place() has returned. on_created still runs, as the timer test
  // shows with its start at frame 0, so place() itself does not call on_create(). A hook may stay
  // empty; calling an empty std::function would throw, hence the checks above.
  std::function<void(Probe&)> on_created;
  std::function<void(Probe&, int)> on_timer_run;
  std::function<void(Probe&)> on_stepped;
  std::function<void(Probe&)> on_pressed;

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override { assets.set_box("box", 100, 100, 2); }

  // Keeps only the log lines that contain `what`.
  [[nodiscard]] std::vector<std::string> only(const std::string& what) const {
    std::vector<std::string> kept;
    for (const auto& line : log) {
      // Matches anywhere in the line: name, event or frame. "@2" would match "@20" too, so it
      // suits short runs.
      if (line.find(what) != std::string::npos) kept.push_back(line);
    }
    return kept;
  }
  void press(double x, double y) {
    // Both are queued before a frame runs. The next frame shows the down, the one after it the up.
    world.input().push({engine::TouchEvent::Kind::kDown, 0, {x, y}});
    world.input().push({engine::TouchEvent::Kind::kUp, 0, {x, y}});
  }

  testing_support::RecordingPlatform platform;
  testing_support::BoxAssets assets;
  World world{platform, assets};
  // Probes hold a reference to this log. It is declared after the world and so destroyed before
  // it: a Probe must not log from its destructor.
  std::vector<std::string> log;
};

TEST_F(WorldTest, TimerStartedAtNRunsNFramesLaterWhicheverHandlerStartedIt) {
  world.add_scene("a", [&](World& w) {
    auto& p = w.place<Probe>(0, 0, log, "p");
    p.on_created = [](Probe& self) { self.timers[5].start(3); };  // frame 0 -> 3
    p.on_timer_run = [](Probe& self, int index) {
      // A lower-numbered timer's handler starts a higher one and a lower one.
      if (index == 5) {
        // If a pass over the timers in index order also counted timer 7 in frame 3, it would run
        // at 4, a frame ahead of timer 1. Both have to run at 5.
        self.timers[7].start(2);  // frame 3 -> 5
        self.timers[1].start(2);  // frame 3 -> 5
      }
    };
    p.on_stepped = [](Probe& self) {
      if (self.world().scene_frame() == 1) self.timers[0].start(1);  // frame 1 -> 2
    };
  });
  world.start("a");
  for (int i = 0; i < 6; ++i) world.run_frame();
  EXPECT_EQ(only("timer"), (std::vector<std::string>{"p:timer0@2", "p:timer5@3", "p:timer1@5", "p:timer7@5"}));
}

TEST_F(WorldTest, PressBetweenFramesIsSeenDownWhereItWentDownAndReleasedInTheNextFrame) {
  world.add_scene("a", [&](World& w) { w.place<Probe>(50, 50, log, "p"); });
  world.start("a");
  world.run_frame();
  // Down on the probe, moved away and lifted, all before the next frame: still a press on it.
  world.input().push({engine::TouchEvent::Kind::kDown, 0, {60, 60}});
  world.input().push({engine::TouchEvent::Kind::kMove, 0, {500, 500}});
  world.input().push({engine::TouchEvent::Kind::kUp, 0, {500, 500}});
  world.run_frame();
  EXPECT_TRUE(world.input().pointer().pressed);
  world.run_frame();
  EXPECT_FALSE(world.input().pointer().down);
  // Frame 2 has the pointer at the down place, 60, 60, and frame 3 at 500, 500, hence the leave.
  // There is no release line because the finger was lifted off the probe.
  EXPECT_EQ(only("p:"), (std::vector<std::string>{"p:create@0", "p:step@1", "p:enter@2", "p:press@2", "p:anywhere@2",
                                                  "p:step@2", "p:leave@3", "p:step@3"}));
}

TEST_F(WorldTest, TwoPressesBetweenFramesGoToTwoFrames) {
  world.add_scene("a", [&](World& w) { w.place<Probe>(50, 50, log, "p"); });
  world.start("a");
  press(50, 50);
  press(500, 500);
  world.run_frame();
  world.run_frame();
  world.run_frame();
  // The queue holds down, up, down, up. Frame 1 gets the first down and frame 2 the second, which
  // lies at 500, 500, off the probe, and so gives "anywhere" without "press".
  EXPECT_EQ(only("anywhere"), (std::vector<std::string>{"p:anywhere@1", "p:anywhere@2"}));
  EXPECT_EQ(only("press"), (std::vector<std::string>{"p:press@1"}));
}

TEST_F(WorldTest, TypeChangeKeepsPlaceAndPositionAndRunsTheNewCreationAtOnce) {
  world.add_scene("a", [&](World& w) {
    auto& first = w.place<Probe>(10, 20, log, "first");
    w.place<Probe>(0, 0, log, "second");
    first.on_stepped = [this](Probe& self) {
      if (self.world().scene_frame() != 1) return;
      // Opacity and a running timer are set just before the change so that a copy of either would
      // show below: the position carries over, these two do not.
      self.opacity = 0.5;
      self.timers[0].start(5);
      auto& changed = self.world().change_type<Probe>(self, log, "changed");
      EXPECT_EQ(changed.x, 10);
      EXPECT_EQ(changed.y, 20);
      EXPECT_EQ(changed.opacity, 1);
      EXPECT_TRUE(changed.timers[0].idle());
    };
  });
  world.start("a");
  world.run_frame();
  world.run_frame();
  // The changed instance keeps the first place in the order.
  EXPECT_EQ(only("@2"), (std::vector<std::string>{"changed:step@2", "second:step@2"}));
  EXPECT_EQ(only("changed:create"), (std::vector<std::string>{"changed:create@1"}));
  EXPECT_EQ(world.instances().front()->type_name(), "changed");
}

TEST_F(WorldTest, SceneChangeTakesEffectWhenTheHandlerReturnsAndThePressStaysBehind) {
  Probe* keeper = nullptr;
  world.add_scene("a", [&](World& w) {
    keeper = &w.place<Probe>(0, 0, log, "keeper");
    keeper->persistent = true;
    keeper->on_created = [](Probe& self) { self.timers[0].start(3); };
    auto& door = w.place<Probe>(50, 50, log, "door");
    door.on_pressed = [](Probe& self) { self.world().goto_scene("b"); };
    w.place<Probe>(50, 50, log, "later");
  });
  world.add_scene("b", [&](World& w) { w.place<Probe>(50, 50, log, "inside"); });
  world.start("a");
  press(50, 50);
  world.run_frame();
  EXPECT_EQ(world.scene(), "b");
  EXPECT_EQ(world.scene_frame(), 0);
  // The instance after the door neither saw the press nor stepped; all saw the scene end.
  EXPECT_EQ(only("later:"), (std::vector<std::string>{"later:create@0", "later:end@1"}));
  world.run_frame();
  world.run_frame();
  EXPECT_TRUE(only("inside:press").empty());
  EXPECT_TRUE(only("inside:anywhere").empty());
  // The instance that outlives scenes keeps its count: started at frame 0, run three frames later.
  EXPECT_EQ(only("keeper:timer"), (std::vector<std::string>{"keeper:timer0@2"}));
}

TEST_F(WorldTest, PausedAppRunsOneFrameThenNone) {
  world.add_scene("a", [&](World& w) { w.place<Probe>(0, 0, log, "p"); });
  world.start("a");
  world.set_paused(true);
  world.run_frame();
  world.run_frame();
  world.set_paused(false);
  world.run_frame();
  // The scene's frame count stands still while the app is paused, so the step after the pause is
  // frame 2, not 3.
  EXPECT_EQ(only("step"), (std::vector<std::string>{"p:step@1", "p:step@2"}));
}

TEST_F(WorldTest, PointTestFollowsScaleAndRotation) {
  world.add_scene("a", [&](World& w) { w.place<Probe>(500, 300, log, "p"); });
  world.start("a");
  auto* p = dynamic_cast<Probe*>(world.first("p"));
  ASSERT_NE(p, nullptr);
  assets.set_box("bar", 100, 20);
  p->sprite = &assets.sprite("bar");
  // The bar reaches 50 units sideways and 10 up and down from its centre: 45 to the right is
  // inside, 45 below is outside, and a quarter turn swaps the two. At 1.5 times the size it
  // reaches 75, so 70 is inside and 80 is not.
  EXPECT_TRUE(p->covers({545, 300}));
  EXPECT_FALSE(p->covers({500, 345}));
  p->rotation = 90;
  EXPECT_FALSE(p->covers({545, 300}));
  EXPECT_TRUE(p->covers({500, 345}));
  p->rotation = 0;
  p->scale_x = p->scale_y = 1.5;
  EXPECT_TRUE(p->covers({570, 300}));
  EXPECT_FALSE(p->covers({580, 300}));
}

}  // namespace

TEST_F(WorldTest, APictureLikeTheLastIsNotReportedAsChanged) {
  world.add_scene("a", [&](World& w) {
    auto& p = w.place<Probe>(50, 50, log, "p");
    p.on_stepped = [](Probe& self) {
      // The move counts in the picture of the same frame. Frame 5 draws the probe where frame 4
      // left it and reports no change.
      if (self.world().scene_frame() == 4) self.x += 1;
    };
  });
  world.start("a");
  std::vector<bool> changed;
  auto frame = [&] {
    world.run_frame();
    changed.push_back(world.picture_changed());
  };
  frame();  // 1: the scene's first picture
  frame();  // 2
  frame();  // 3
  frame();  // 4: the probe moves
  frame();  // 5
  world.view.x = 10;
  frame();  // 6: the view moves
  frame();  // 7
  world.force_redraw();
  frame();  // 8: the window was uncovered
  frame();  // 9
  EXPECT_EQ(changed, (std::vector<bool>{true, false, false, true, false, true, false, true, false}));
}
