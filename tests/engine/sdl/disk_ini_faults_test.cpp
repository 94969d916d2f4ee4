// Saving settings.ini when things go wrong: each step of the write failing, and the game killed
// in the middle of saves. The file must always be wholly old or wholly new.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/sdl/disk_ini.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::sdl::DiskIni;
using engine::sdl::FileCalls;

enum class Step { kNone, kCreate, kShortWrite, kWrite, kSync, kClose, kRename, kSyncFolder };

// The real calls, except that one step of writing the temporary file fails.
class FailingCalls : public FileCalls {
 public:
  Step failing = Step::kNone;
  int error = EIO;
  std::size_t longest_write = 0;  // when set, every write puts at most this many bytes

  int open(const char* path, int flags, unsigned mode) override {
    const bool creating = (flags & O_CREAT) != 0;
    if (creating && failing == Step::kCreate) return fail();
    const int fd = FileCalls::open(path, flags, mode);
    if (creating) {
      temporary_ = fd;
      written_ = 0;
    }
    if ((flags & O_DIRECTORY) != 0) folder_ = fd;
    return fd;
  }
  long write(int fd, const void* bytes, std::size_t size) override {
    if (failing == Step::kWrite) return fail();
    if (failing == Step::kShortWrite) {  // half goes out, then the disk is full
      if (written_ > 0) return fail();
      size = size / 2;
    }
    if (longest_write > 0) size = std::min(size, longest_write);
    const long put = FileCalls::write(fd, bytes, size);
    if (put > 0) written_ += static_cast<std::size_t>(put);
    return put;
  }
  int fsync(int fd) override {
    const bool fails = (failing == Step::kSync && fd == temporary_) || (failing == Step::kSyncFolder && fd == folder_);
    return fails ? fail() : FileCalls::fsync(fd);
  }
  int close(int fd) override {
    if (failing == Step::kClose && fd == temporary_) {
      FileCalls::close(fd);  // as with a real failed close, the descriptor is gone all the same
      return fail();
    }
    return FileCalls::close(fd);
  }
  int rename(const char* from, const char* to) override {
    return failing == Step::kRename ? fail() : FileCalls::rename(from, to);
  }

 private:
  int fail() const {
    errno = failing == Step::kShortWrite ? ENOSPC : error;
    return -1;
  }
  int temporary_ = -1;
  int folder_ = -1;
  std::size_t written_ = 0;
};

class DiskIniFaultsTest : public ::testing::Test {
 protected:
  [[nodiscard]] fs::path file() const { return folder_ / "settings.ini"; }
  [[nodiscard]] std::string read() const {
    std::ifstream in(file(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  [[nodiscard]] std::vector<std::string> names_in_folder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    return names;
  }

  testing_support::ScratchFolder scratch_{"faults"};
  const fs::path& folder_ = scratch_.path();
};

// Enough keys that a file cut anywhere lacks some of them.
constexpr int kKeys = 150;

void set_all(DiskIni& ini, double value) {
  for (int k = 0; k < kKeys; ++k) ini.set("Options", "key" + std::to_string(k), value);
}

// The one value every key of the file holds, or nothing when the file is torn or mixed.
std::optional<double> the_one_value(const fs::path& file) {
  DiskIni ini(file);
  if (!ini.load()) return std::nullopt;
  const auto first = ini.get("Options", "key0");
  for (int k = 1; k < kKeys; ++k) {
    if (ini.get("Options", "key" + std::to_string(k)) != first) return std::nullopt;
  }
  return first;
}

TEST_F(DiskIniFaultsTest, AStepThatFailsLeavesTheOldFileAndIsToldInOneLine) {
  struct Case {
    Step step;
    int error;
    const char* cause;
  };
  const Case cases[] = {
      {Step::kCreate, EACCES, "Permission denied"},  {Step::kShortWrite, 0, "No space left on device"},
      {Step::kWrite, EIO, "Input/output error"},     {Step::kSync, EIO, "Input/output error"},
      {Step::kClose, EDQUOT, std::strerror(EDQUOT)}, {Step::kRename, EXDEV, std::strerror(EXDEV)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cause);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    FailingCalls calls;
    DiskIni ini(file(), calls);
    ASSERT_TRUE(ini.load());
    set_all(ini, 1);
    ASSERT_TRUE(ini.save());
    const std::string old_bytes = read();

    calls.failing = c.step;
    calls.error = c.error;
    set_all(ini, 2);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(ini.save());
    EXPECT_FALSE(ini.save());  // the same fault again is not told again
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_NE(told.find(file().string()), std::string::npos) << told;
    EXPECT_NE(told.find(c.cause), std::string::npos) << told;
    EXPECT_EQ(read(), old_bytes);
    EXPECT_EQ(names_in_folder(), std::vector<std::string>{"settings.ini"});

    // The fault passes, and the next save gets through.
    calls.failing = Step::kNone;
    EXPECT_TRUE(ini.save());
    EXPECT_EQ(the_one_value(file()), 2);
    EXPECT_EQ(names_in_folder(), std::vector<std::string>{"settings.ini"});
  }
}

TEST_F(DiskIniFaultsTest, AFolderThatCannotBeSyncedIsToldThoughTheNewFileIsInPlace) {
  FailingCalls calls;
  DiskIni ini(file(), calls);
  ASSERT_TRUE(ini.load());
  calls.failing = Step::kSyncFolder;
  set_all(ini, 3);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(ini.save());
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
  EXPECT_NE(told.find(file().string()), std::string::npos) << told;
  EXPECT_NE(told.find("sync its folder"), std::string::npos) << told;
  EXPECT_EQ(the_one_value(file()), 3);
  EXPECT_EQ(names_in_folder(), std::vector<std::string>{"settings.ini"});
}

// The real calls, each told in the order made.
class ToldCalls : public FileCalls {
 public:
  std::vector<std::string> told;

  int open(const char* path, int flags, unsigned mode) override {
    const int fd = FileCalls::open(path, flags, mode);
    names_[fd] = (flags & O_DIRECTORY) != 0 ? "folder" : "temporary";
    return fd;
  }
  int fsync(int fd) override {
    told.push_back("sync " + names_[fd]);
    return FileCalls::fsync(fd);
  }
  int rename(const char* from, const char* to) override {
    told.emplace_back("rename");
    return FileCalls::rename(from, to);
  }

 private:
  std::map<int, std::string> names_;
};

TEST_F(DiskIniFaultsTest, TheFolderIsSyncedAfterTheRenameSoThatTheNewFileSurvivesAPowerCut) {
  ToldCalls calls;
  DiskIni ini(file(), calls);
  ASSERT_TRUE(ini.load());
  set_all(ini, 1);
  ASSERT_TRUE(ini.save());
  EXPECT_EQ(calls.told, (std::vector<std::string>{"sync temporary", "rename", "sync folder"}));
}

TEST_F(DiskIniFaultsTest, WritesThatOnlyFallShortStillGiveTheWholeFile) {
  FailingCalls calls;
  calls.longest_write = 7;
  DiskIni ini(file(), calls);
  ASSERT_TRUE(ini.load());
  set_all(ini, 123.5);
  ASSERT_TRUE(ini.save());
  EXPECT_EQ(the_one_value(file()), 123.5);
}

TEST_F(DiskIniFaultsTest, ATemporaryFileLeftByAKilledRunIsClearedByTheNextSave) {
  {
    DiskIni ini(file());
    ASSERT_TRUE(ini.load());
    set_all(ini, 1);
    ASSERT_TRUE(ini.save());
  }
  const fs::path left = engine::sdl::temporary_file_of(file());
  std::ofstream(left, std::ios::binary) << "[Options]\nkey0 = 9\nkey1 =";
  ::chmod(left.c_str(), 0444);  // even one that may not be written to

  DiskIni ini(file());
  ASSERT_TRUE(ini.load());
  EXPECT_EQ(ini.get("Options", "key0"), 1);  // the file itself is what is read
  set_all(ini, 3);
  ASSERT_TRUE(ini.save());
  EXPECT_EQ(the_one_value(file()), 3);
  EXPECT_EQ(names_in_folder(), std::vector<std::string>{"settings.ini"});
}

TEST_F(DiskIniFaultsTest, ASaveNeverWritesAFileTooBigToBeReadBack) {
  const std::string head = "[Options]\nlong = ";
  const std::string near_the_limit = head + std::string(engine::sdl::kLargestIniFile - head.size() - 20, '9') + "\n";
  std::ofstream(file(), std::ios::binary) << near_the_limit;
  DiskIni ini(file());
  ASSERT_TRUE(ini.load());
  set_all(ini, 1);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(ini.save());
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find(file().string()), std::string::npos) << told;
  EXPECT_EQ(read(), near_the_limit);
}

TEST_F(DiskIniFaultsTest, NothingAfterANulByteIsLost) {
  std::ofstream(file(), std::ios::binary)
      << std::string("[Options]\nbefore = 1\nbro\0ken = 2\nafter = 3\n[Extra]\nkept = 4\n", 60);
  DiskIni ini(file());
  ASSERT_TRUE(ini.load());
  EXPECT_EQ(ini.get("Options", "before"), 1);
  EXPECT_EQ(ini.get("Options", "after"), 3);
  ini.set("Options", "before", 5);
  ASSERT_TRUE(ini.save());

  DiskIni again(file());
  ASSERT_TRUE(again.load());
  EXPECT_EQ(again.get("Options", "before"), 5);
  EXPECT_EQ(again.get("Options", "after"), 3);
  EXPECT_EQ(again.get("Extra", "kept"), 4);
}

// A child saves over and over, each save giving every key the next number, until it is killed
// at a random moment. Whatever the moment, the file holds one whole save.
TEST_F(DiskIniFaultsTest, KilledWhileSavingTheFileIsWhollyOldOrWhollyNew) {
  constexpr int kKills = 60;
  std::mt19937 random(20261229);
  std::uniform_int_distribution<int> delay_us(0, 3000);
  double last = 0;
  int caught_mid_save = 0;
  {
    DiskIni ini(file());
    ASSERT_TRUE(ini.load());
    set_all(ini, 0);
    ASSERT_TRUE(ini.save());
  }
  for (int kill = 0; kill < kKills; ++kill) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      DiskIni ini(file());
      if (!ini.load()) ::_exit(1);
      double value = *ini.get("Options", "key0");
      for (bool told = false;; told = true) {
        set_all(ini, ++value);
        if (!ini.save()) ::_exit(2);
        if (!told) (void)!::write(ready[1], "s", 1);  // one save is done: kill it from here on
      }
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the child could not save";
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << WEXITSTATUS(status);

    const auto value = the_one_value(file());
    ASSERT_TRUE(value.has_value()) << "a torn file after kill " << kill;
    EXPECT_GT(*value, last);  // each child got at least one save through
    last = *value;
    const auto names = names_in_folder();
    ASSERT_LE(names.size(), 2U);
    if (names.size() == 2) {
      EXPECT_TRUE(fs::exists(engine::sdl::temporary_file_of(file())));
      ++caught_mid_save;
    }
  }
  // Some kills landed inside a save, or this test proved nothing; then the next save tidies up.
  EXPECT_GT(caught_mid_save, 0);
  DiskIni ini(file());
  ASSERT_TRUE(ini.load());
  set_all(ini, last + 1);
  ASSERT_TRUE(ini.save());
  EXPECT_EQ(the_one_value(file()), last + 1);
  EXPECT_EQ(names_in_folder(), std::vector<std::string>{"settings.ini"});
}

}  // namespace
