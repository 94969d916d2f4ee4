// The game's own loop in a window, fed the system's news of the app going away and coming back.

#include "program.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTripAtFrame = 5;
constexpr int kFramesAfter = 10;
constexpr Uint32 kGiveUpMs = 10000;  // only if the loop never comes back from the trip

SDL_Event app_event(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  return event;
}

SDL_Event window_event(SDL_WindowEventID what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(what);
  return event;
}

Uint32 give_up(Uint32 /*interval*/, void* /*unused*/) {
  SDL_Event quit = app_event(SDL_QUIT);
  SDL_PushEvent(&quit);
  return 0;
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(program::start_sdl());
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
    const auto found = engine::sdl::find_assets_folder();
    ASSERT_TRUE(found);
    assets_folder_ = *found;
    ASSERT_FALSE(program::open_screen(false, assets_folder_, screen_));
  }
  void TearDown() override {
    program::close_screen(screen_);
    program::stop_sdl();
  }

  fs::path assets_folder_;
  program::Screen screen_;
  testing_support::ScratchFolder scratch_{"program"};
};

// However short a trip away, even with its return in before the next frame, it saves the
// progress and runs the one frame that sees the paused state; then the game goes on.
TEST_F(ProgramTest, EveryTripAwaySavesAndRunsItsPausedFrame) {
  struct Trip {
    const char* what;
    std::vector<SDL_Event> news;
    int trips_away;
  };
  const std::vector<Trip> trips = {
      {"to the background",
       {app_event(SDL_APP_WILLENTERBACKGROUND), app_event(SDL_APP_DIDENTERBACKGROUND),
        app_event(SDL_APP_WILLENTERFOREGROUND), app_event(SDL_APP_DIDENTERFOREGROUND)},
       1},
      {"minimised", {window_event(SDL_WINDOWEVENT_MINIMIZED), window_event(SDL_WINDOWEVENT_RESTORED)}, 1},
      {"twice",
       {window_event(SDL_WINDOWEVENT_MINIMIZED), window_event(SDL_WINDOWEVENT_RESTORED),
        window_event(SDL_WINDOWEVENT_MINIMIZED), window_event(SDL_WINDOWEVENT_RESTORED)},
       2},
  };
  for (const Trip& trip : trips) {
    SCOPED_TRACE(trip.what);
    const fs::path data = scratch_.path() / trip.what;
    fs::create_directories(data);
    const fs::path settings = data / "settings.ini";
    const engine::sdl::FolderAssets assets(assets_folder_);
    const engine::sdl::Folders folders{data, assets_folder_};
    engine::sdl::WindowLoss loss(screen_.window);
    program::Program game(screen_, assets, folders, loss);
    const SDL_TimerID guard = SDL_AddTimer(kGiveUpMs, give_up, nullptr);

    long trip_frame = -1;
    int paused_frames = 0;
    bool saved_by_the_paused_frame = false;
    game.watch_frames([&](scenes::Game& g) {
      const long frame = g.world().frame_count();
      if (g.world().paused()) {
        ++paused_frames;
        saved_by_the_paused_frame = fs::exists(settings);
      }
      if (frame == kTripAtFrame) {
        ASSERT_FALSE(fs::exists(settings));  // the title saves nothing by itself
        trip_frame = frame;
        for (SDL_Event news : trip.news) SDL_PushEvent(&news);
      }
      if (trip_frame >= 0 && frame == trip_frame + kFramesAfter) g.close();
    });
    game.run();
    SDL_RemoveTimer(guard);

    EXPECT_EQ(paused_frames, trip.trips_away);
    EXPECT_TRUE(saved_by_the_paused_frame);
    EXPECT_GE(trip_frame, 0);
  }
}

}  // namespace
