#include "engine/sdl/sdl_platform.h"

#include <SDL.h>

#include <ctime>
#include <iostream>

namespace engine::sdl {

SdlPlatform::SdlPlatform(Folders folders, std::function<std::int64_t()> frame)
    : folders_(std::move(folders)),
      audio_(folders_.assets / "sounds"),
      settings_(folders_.data / "settings.ini"),
      ads_(std::move(frame)) {}

void SdlPlatform::open_link(const std::string& url) {
  // SDL hands the URL to the system's opener as one argument, without a shell, and does not
  // wait for it; when nothing can open it, the game goes on.
  if (SDL_OpenURL(url.c_str()) != 0) std::cerr << "cannot open " << url << ": " << SDL_GetError() << '\n';
}

PlatformKind SdlPlatform::kind() const {
  const std::string_view name = SDL_GetPlatform();
  if (name == "Android") return PlatformKind::kAndroid;
  if (name == "iOS") return PlatformKind::kIos;
  return PlatformKind::kDesktop;
}

ClockTime SdlPlatform::now() const { return local_time(); }

void SdlPlatform::debug_log(const std::string& line) { SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s", line.c_str()); }

ClockTime local_time() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  return {parts.tm_hour, parts.tm_min, parts.tm_sec};
}

}  // namespace engine::sdl
