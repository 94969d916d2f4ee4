#pragma once

#include <filesystem>

namespace engine::sdl {

// Keeps a second game off the player's folder while this one runs, since each would save over
// the other's progress: an advisory lock on a file there, which the system lets go of however
// the game ends, a kill included, so nothing left behind blocks the next start.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  FolderLock(FolderLock&&) = delete;
  FolderLock& operator=(FolderLock&&) = delete;

  // Another game holds the folder. Where no lock can be had at all (a folder that cannot be
  // written), the game goes on, and its saves tell what is wrong.
  [[nodiscard]] bool held_elsewhere() const { return held_elsewhere_; }

 private:
  int fd_ = -1;
  bool held_elsewhere_ = false;
};

}  // namespace engine::sdl
