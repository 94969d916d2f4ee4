#include "engine/sdl/window_loss.h"

#include <SDL_syswm.h>

namespace engine::sdl {

#if defined(SDL_VIDEO_DRIVER_X11) && defined(FORTY_FINDS_WITH_X11)

namespace {

// Xlib takes its error handler as a plain function, so what it needs lives here, for the one
// window the game has.
struct Watched {
  Display* display = nullptr;
  Window window = 0;
  bool lost = false;
  XErrorHandler previous = nullptr;
};
Watched watched;

int on_x_error(Display* display, XErrorEvent* error) {
  // Once the window is gone, every call SDL still makes on it or its drawing surface fails.
  const bool window_gone =
      error->resourceid == watched.window && (error->error_code == BadWindow || error->error_code == BadDrawable);
  if (watched.lost || window_gone) {
    watched.lost = true;
    return 0;
  }
  return watched.previous != nullptr ? watched.previous(display, error) : 0;
}

}  // namespace

WindowLoss::WindowLoss(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (watched.display != nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return;
  }
  watched = {info.info.x11.display, info.info.x11.window, false, nullptr};
  watched.previous = XSetErrorHandler(on_x_error);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void WindowLoss::handle(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || watched.display == nullptr) return;
  const SDL_SysWMmsg& message = *event.syswm.msg;
  if (message.subsystem != SDL_SYSWM_X11) return;
  const XEvent& x_event = message.msg.x11.event;
  if (x_event.type == DestroyNotify && x_event.xdestroywindow.window == watched.window) watched.lost = true;
}

bool WindowLoss::lost() const { return watched.lost; }

void WindowLoss::finish() {
  if (watched.display == nullptr) return;
  XSync(watched.display, False);
  XSetErrorHandler(watched.previous);
  SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
  watched = {};
}

#else

WindowLoss::WindowLoss(SDL_Window* /*window*/) {}
void WindowLoss::handle(const SDL_Event& /*event*/) {}
bool WindowLoss::lost() const { return false; }
void WindowLoss::finish() {}

#endif

}  // namespace engine::sdl
