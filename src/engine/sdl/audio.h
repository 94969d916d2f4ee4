#pragma once

#include <filesystem>
#include <map>
#include <string>

struct Mix_Chunk;

namespace engine::sdl {

// The game's sounds on the default output. Without a sound device the game runs silent.
class Audio {
 public:
  explicit Audio(std::filesystem::path sounds);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;
  Audio(Audio&&) = delete;
  Audio& operator=(Audio&&) = delete;

  void play(const std::string& name);

 private:
  std::filesystem::path sounds_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // a sound that failed to load is kept as null
};

}  // namespace engine::sdl
