#include "program.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <string_view>

#include "engine/sdl/frame_pacer.h"

namespace program {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFirstWidth = 1280;
constexpr int kFirstHeight = 800;
// While the app is away, the loop only looks for its return now and then.
constexpr int kAwayWaitMs = 250;
constexpr int kOwnMappingFrom = 128 * 1024;  // bytes

// Going to the background arrives on the event watch, which may run on another thread; it
// leaves the news with the program.
int watch_events(void* news, SDL_Event* event) {
  auto& away_news = *static_cast<AwayNews*>(news);
  if (event->type == SDL_APP_WILLENTERBACKGROUND || event->type == SDL_APP_DIDENTERBACKGROUND) away_news.add(true);
  if (event->type == SDL_APP_DIDENTERFOREGROUND) away_news.add(false);
  if (event->type == SDL_WINDOWEVENT) {
    const auto what = event->window.event;
    if (what == SDL_WINDOWEVENT_MINIMIZED) away_news.add(true);
    if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED) away_news.add(false);
  }
  return 1;
}

}  // namespace

void AwayNews::add(bool away) {
  const std::scoped_lock lock(mutex_);
  news_.push_back(away);
}

std::optional<bool> AwayNews::first() const {
  const std::scoped_lock lock(mutex_);
  if (news_.empty()) return std::nullopt;
  return news_.front();
}

void AwayNews::drop_first() {
  const std::scoped_lock lock(mutex_);
  if (!news_.empty()) news_.pop_front();
}

std::optional<std::string> start_sdl() {
  // A scene's pictures come and go a few megabytes at a time. Kept apart from the heap, their
  // memory goes back to the system as soon as they are let go of, rather than keeping the game
  // as large as its largest moment.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
  // Touches come as touches and the mouse as the mouse, never one dressed as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return std::string("no display: ") + SDL_GetError();
  // Without a display SDL falls back on drivers that show nothing; those are for whoever
  // names them in SDL_VIDEODRIVER, such as the tests.
  const std::string_view driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((asked == nullptr || *asked == '\0') && (driver == "offscreen" || driver == "dummy")) {
    SDL_Quit();
    return std::string("no display: the game needs a desktop session to show its window");
  }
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
  SDL_AddEventWatch(watch_events, &away_news_);
}

Program::~Program() { SDL_DelEventWatch(watch_events, &away_news_); }

void Program::run() {
  game_.start();
  engine::sdl::FramePacer pacer(Clock::now());
  while (game_.world().running()) {
    // News waiting to be taken, such as a return held back for the paused frame, needs no wait.
    int wait_ms = away_news_.first() ? 0 : kAwayWaitMs;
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
  take_away_news();
  return game_.world().running();
}

// Every trip away saves and runs its one paused frame, however soon the app is back: the news
// of the return waits until that frame has run.
void Program::take_away_news() {
  while (const auto away = away_news_.first()) {
    if (!*away && game_.world().paused() && game_.world().wants_frame()) return;
    away_news_.drop_first();
    if (*away) {
      game_.to_background();
    } else {
      game_.to_foreground();
    }
  }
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
