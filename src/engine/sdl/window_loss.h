#pragma once

#include <SDL.h>

namespace engine::sdl {

// On X, another program can destroy the game's window without asking it to close first (a
// window manager's "kill", or a tool). SDL does not report that, and Xlib's default answer to
// the errors about the gone window is to end the process on the spot, progress unsaved. While
// this is alive, those errors are taken as the window being lost, which the loop can then end
// on as after a close. Elsewhere it never reports a loss.
class WindowLoss {
 public:
  explicit WindowLoss(SDL_Window* window);
  ~WindowLoss() { finish(); }
  WindowLoss(const WindowLoss&) = delete;
  WindowLoss& operator=(const WindowLoss&) = delete;
  WindowLoss(WindowLoss&&) = delete;
  WindowLoss& operator=(WindowLoss&&) = delete;

  // Looks at SDL's window-system events for the window's end.
  void handle(const SDL_Event& event);
  [[nodiscard]] bool lost() const;
  // Once the window is destroyed on SDL's side: takes the errors still on their way, then
  // gives X errors back to SDL.
  void finish();
};

}  // namespace engine::sdl
