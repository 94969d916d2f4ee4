#include "engine/sdl/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine::sdl {

namespace {
constexpr const char* kLockFile = "forty-finds.lock";
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
  // Not inherited: a program the game starts, such as a browser for a link, must not keep it.
  fd_ = ::open((folder / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) return;
  int taken = 0;
  do {
    taken = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (taken != 0 && errno == EINTR);
  held_elsewhere_ = taken != 0 && errno == EWOULDBLOCK;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine::sdl
