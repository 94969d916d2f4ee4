#include "program.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <atomic>
#include <chrono>
#include <cmath>

#include "engine/sdl/frame_pacer.h"

namespace program {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFirstWidth = 1280;
constexpr int kFirstHeight = 800;
// While the app is away, the loop only looks for its return now and then.
constexpr int kAwayWaitMs = 250;

// Going to the background arrives on the event watch, which may run on another thread; it
// leaves the news in the program's flag.
int watch_events(void* flag, SDL_Event* event) {
  auto& away_request = *static_cast<std::atomic<int>*>(flag);
  if (event->type == SDL_APP_WILLENTERBACKGROUND || event->type == SDL_APP_DIDENTERBACKGROUND) away_request = 1;
  if (event->type == SDL_APP_DIDENTERFOREGROUND) away_request = 0;
  if (event->type == SDL_WINDOWEVENT) {
    const auto what = event->window.event;
    if (what == SDL_WINDOWEVENT_MINIMIZED) away_request = 1;
    if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED) away_request = 0;
  }
  return 1;
}

}  // namespace

std::optional<std::string> start_sdl() {
  // Touches come as touches and the mouse as the mouse, never one dressed as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return std::string("no display: ") + SDL_GetError();
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  if (TTF_Init() != 0) return std::string("no fonts: ") + TTF_GetError();
  return std::nullopt;
}

void stop_sdl() {
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

std::optional<std::string> open_screen(bool fullscreen, const std::filesystem::path& assets_folder, Screen& screen) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  screen.window =
      SDL_CreateWindow("Forty Finds", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFirstWidth, kFirstHeight, flags);
  if (screen.window == nullptr) return std::string("no display: ") + SDL_GetError();
  // The icon is baked with the rest; a window without it can still be played in.
  if (SDL_Surface* icon = IMG_Load((assets_folder / "icon.png").string().c_str())) {
    SDL_SetWindowIcon(screen.window, icon);
    SDL_FreeSurface(icon);
  }
  screen.renderer = SDL_CreateRenderer(screen.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (screen.renderer == nullptr) screen.renderer = SDL_CreateRenderer(screen.window, -1, SDL_RENDERER_SOFTWARE);
  if (screen.renderer == nullptr) {
    std::string error = std::string("cannot draw in the window: ") + SDL_GetError();
    close_screen(screen);
    return error;
  }
  return std::nullopt;
}

void close_screen(Screen& screen) {
  if (screen.renderer != nullptr) SDL_DestroyRenderer(screen.renderer);
  if (screen.window != nullptr) SDL_DestroyWindow(screen.window);
  screen = {};
}

Program::Program(const Screen& screen, const engine::sdl::FolderAssets& assets, const engine::sdl::Folders& folders,
                 engine::sdl::WindowLoss& loss)
    : window_(screen.window),
      loss_(loss),
      platform_(folders, [this] { return game_.world().frame_count(); }),
      game_(platform_, assets),
      renderer_(screen.renderer, assets, folders),
      input_(game_.world().input()) {
  platform_.on_flush([this] { renderer_.flush(); });
  measure();
  SDL_AddEventWatch(watch_events, &away_request_);
}

Program::~Program() { SDL_DelEventWatch(watch_events, &away_request_); }

void Program::run() {
  game_.start();
  engine::sdl::FramePacer pacer(Clock::now());
  while (game_.world().running()) {
    int wait_ms = kAwayWaitMs;
    if (game_.world().wants_frame()) {
      const auto left = std::chrono::duration<double, std::milli>(pacer.next() - Clock::now()).count();
      wait_ms = left > 0 ? static_cast<int>(std::ceil(left)) : 0;
    }
    if (!handle_events(wait_ms)) break;
    if (!game_.world().wants_frame()) {
      pacer.restart(Clock::now());  // back from the background without a backlog
      continue;
    }
    bool changed = false;
    for (int due = pacer.due(Clock::now()); due > 0 && game_.world().running() && game_.world().wants_frame(); --due) {
      input_.before_frame();
      game_.run_frame();
      changed = changed || game_.world().picture_changed();
      if (watch_) watch_(game_);
    }
    // A frame that looks like the last one is not drawn again.
    if (changed && game_.world().running()) draw();
  }
}

// Takes every waiting event, after waiting up to wait_ms for the first. False once the game
// should end.
bool Program::handle_events(int wait_ms) {
  SDL_Event event;
  bool have = wait_ms > 0 ? SDL_WaitEventTimeout(&event, wait_ms) != 0 : SDL_PollEvent(&event) != 0;
  while (have) {
    if (event.type == SDL_QUIT) {
      // The window closed, or SIGINT or SIGTERM, which SDL turns into this.
      game_.close();
      return false;
    }
    if (event.type == SDL_WINDOWEVENT) window_event(event.window);
    if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) {
      renderer_.flush();
      game_.world().force_redraw();
      redraw_now();
    }
    loss_.handle(event);
    input_.handle(event);
    have = SDL_PollEvent(&event) != 0;
  }
  if (loss_.lost()) {
    // Destroyed without a close request: ended as a close would, without drawing again.
    game_.close();
    return false;
  }
  const int away = away_request_.exchange(-1);
  if (away == 1) game_.to_background();
  if (away == 0) game_.to_foreground();
  return game_.world().running();
}

void Program::window_event(const SDL_WindowEvent& e) {
  if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.event == SDL_WINDOWEVENT_RESIZED) measure();
  if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.event == SDL_WINDOWEVENT_RESIZED ||
      e.event == SDL_WINDOWEVENT_EXPOSED || e.event == SDL_WINDOWEVENT_SHOWN) {
    game_.world().force_redraw();
    redraw_now();
  }
}

// While no frame runs, an uncovered window still shows the last picture.
void Program::redraw_now() {
  if (!game_.world().wants_frame()) draw();
}

void Program::measure() {
  int pixels_wide = 0;
  int pixels_high = 0;
  int points_wide = 0;
  int points_high = 0;
  SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &pixels_wide, &pixels_high);
  SDL_GetWindowSize(window_, &points_wide, &points_high);
  layout_ = engine::sdl::fit(pixels_wide, pixels_high, true);
  input_.set_layout(layout_, pixels_wide, pixels_high, points_wide > 0 ? double(pixels_wide) / points_wide : 1);
}

void Program::draw() {
  if (loss_.lost()) return;
  renderer_.begin();
  renderer_.draw(game_.world().canvas(), game_.world().view, layout_.scene);
  if (platform_.house_ads().banner_shown()) {
    renderer_.draw(platform_.house_ads().strip(), engine::sdl::HouseAds::strip_view(), layout_.strip);
  }
  renderer_.finish(true);
}

}  // namespace program
