#include "engine/sdl/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/scratch_folder.h"

namespace {

// A game holding the folder in another process, until it is killed.
TEST(FolderLock, HeldByAnotherGameUntilThatGameIsKilled) {
  const testing_support::ScratchFolder folder{"lock"};
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t other = ::fork();
  if (other == 0) {
    const engine::sdl::FolderLock lock(folder.path());
    const char taken = lock.held_elsewhere() ? 'n' : 'y';
    if (::write(ready[1], &taken, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  char taken = 0;
  ASSERT_EQ(::read(ready[0], &taken, 1), 1);
  EXPECT_EQ(taken, 'y');
  EXPECT_TRUE(engine::sdl::FolderLock(folder.path()).held_elsewhere());

  ::kill(other, SIGKILL);
  ::waitpid(other, nullptr, 0);
  // The lock file it leaves behind does not keep the next game out.
  const engine::sdl::FolderLock next(folder.path());
  EXPECT_FALSE(next.held_elsewhere());
  ::close(ready[0]);
  ::close(ready[1]);
}

}  // namespace
