/*
 * Runs DiskIni against real files and checks what it reads from hand-made text, what a save writes
 * and what it leaves alone. The tests put raw bytes at settings.ini in a scratch folder, call
 * load, set and save in that order, then judge the disk by a second DiskIni, the raw text or the
 * inode. A save goes through a temporary file renamed into place, so a changed inode means the
 * file was replaced and an unchanged one that it was left alone. Where a failure is expected,
 * stderr is captured so that the message can be checked.
 */
#include "engine/sdl/disk_ini.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::sdl::DiskIni;

// A fresh folder for each test, removed afterwards.
class DiskIniTest : public ::testing::Test {
 protected:
  [[nodiscard]] fs::path file() const { return folder_ / "settings.ini"; }
  void write(const std::string& bytes) const { std::ofstream(file(), std::ios::binary) << bytes; }
  [[nodiscard]] std::string read() const {
    std::ifstream in(file(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Follows a link to its target. When there is no file, stat leaves the zeroed struct as it is
  // and the result is 0.
  [[nodiscard]] ino_t inode() const {
    struct stat info {};
    ::stat(file().c_str(), &info);
    return info.st_ino;
  }
  // Counts entries of any kind directly in the folder, so a subfolder or a link counts as one and
  // a temporary file left behind adds one.
  [[nodiscard]] int files_in_folder() const {
    return static_cast<int>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }

  testing_support::ScratchFolder scratch_{"ini"};
  // Refers to what scratch_ hands out, so it must stay declared after scratch_: members are
  // initialised in order of declaration.
  const fs::path& folder_ = scratch_.path();
};

TEST_F(DiskIniTest, ValuesComeBackExactlyFromAFreshFile) {
  // Values that suffer when written with too few digits: at six, 123456789.125 would come back as
  // 123457000. 4.9e-324 is the smallest double above zero. The comparison below allows no
  // tolerance.
  const double values[] = {0, 1, -1, 0.1, 1.0 / 3, 1e308, -1e308, 4.9e-324, 10000, 123456789.125};
  {
    DiskIni ini(file());
    EXPECT_TRUE(ini.load());  // no file yet: empty
    EXPECT_FALSE(ini.get("Options", "muted"));
    for (std::size_t i = 0; i < std::size(values); ++i) ini.set("Options", "k" + std::to_string(i), values[i]);
    ASSERT_TRUE(ini.save());
  }
  // A second object, so that the values can only come from the disk and not from the memory of the
  // first.
  DiskIni again(file());
  ASSERT_TRUE(again.load());
  for (std::size_t i = 0; i < std::size(values); ++i) {
    EXPECT_EQ(again.get("Options", "k" + std::to_string(i)), values[i]) << i;
  }
  EXPECT_EQ(files_in_folder(), 1);  // no temporary file left behind
}

TEST_F(DiskIniTest, ReadsTheFormsAHandEditedFileTakes) {
  // The byte order mark stands before the first bracket; unless it is skipped, the section header
  // is not recognised and the lookups below find nothing.
  write(
      "\xEF\xBB\xBF[Options]\r\n"
      "muted=\"0\"\r\n"
      "score = '250'\r\n"
      "plain=  42  \r\n"
      "word=abc\r\n"
      "half=12abc\r\n"
      "empty=\r\n"
      "huge=1e308\r\n"
      "beyond=1e999\r\n");
  DiskIni ini(file());
  ASSERT_TRUE(ini.load());
  EXPECT_EQ(ini.get("Options", "muted"), 0);
  EXPECT_EQ(ini.get("Options", "score"), 250);
  EXPECT_EQ(ini.get("Options", "plain"), 42);
  EXPECT_EQ(ini.get("Options", "huge"), 1e308);
  // A value must be a number from end to end: 12abc gives nothing, not 12. 1e999 gives nothing
  // either, being past the largest double, about 1.8e308.
  for (const char* key : {"word", "half", "empty", "beyond", "absent"}) EXPECT_FALSE(ini.get("Options", key)) << key;
  EXPECT_FALSE(ini.get("Other", "muted"));
  EXPECT_FALSE(ini.get("Options", "MUTED"));  // names are exact, capitals included
}

TEST_F(DiskIniTest, ASaveKeepsWhatTheGameDoesNotKnow) {
  write("; a note\n[Options]\nmuted=1\nsomething_else=7\n[Extra]\nkept=yes\n");
  DiskIni ini(file());
  ASSERT_TRUE(ini.load());
  ini.set("Options", "muted", 0);
  ini.set("Options", "added", 2.5);
  ASSERT_TRUE(ini.save());

  DiskIni again(file());
  ASSERT_TRUE(again.load());
  EXPECT_EQ(again.get("Options", "muted"), 0);
  EXPECT_EQ(again.get("Options", "added"), 2.5);
  EXPECT_EQ(again.get("Options", "something_else"), 7);
  // get gives numbers only, so the note and the word "yes" have to be looked for in the raw text.
  const std::string text = read();
  EXPECT_NE(text.find("kept"), std::string::npos);
  EXPECT_NE(text.find("a note"), std::string::npos);
}

// The player, or another program, edits the file while the game runs.
TEST_F(DiskIniTest, ASaveChangesOnlyItsOwnKeysInTheFileAsItStands) {
  write("[Options]\nmuted=1\nlayout=3\n");
  DiskIni ini(file());
  ASSERT_TRUE(ini.load());
  ini.set("Options", "layout", 3);
  ASSERT_TRUE(ini.save());

  // Written behind the back of ini, which does not load again. The next save has to read the file
  // afresh, or by_hand and [Other] would be lost and layout would fall back to 3.
  write("[Options]\nmuted=0\nlayout=4\nby_hand=5\n[Other]\nkept=yes\n");
  ini.set("Options", "muted", 1);  // this save writes muted alone
  ASSERT_TRUE(ini.save());
  DiskIni again(file());
  ASSERT_TRUE(again.load());
  EXPECT_EQ(again.get("Options", "muted"), 1);
  EXPECT_EQ(again.get("Options", "layout"), 4);  // written by an earlier save, edited since
  EXPECT_EQ(again.get("Options", "by_hand"), 5);
  EXPECT_NE(read().find("[Other]"), std::string::npos);
  EXPECT_NE(read().find("yes"), std::string::npos);

  // Edited to hold already what the next save writes, the file is left alone by it.
  std::string text = read();
  // The spaces round the equals sign are the form a save writes; the text put there by hand has
  // none.
  const auto muted = text.find("muted = 1");
  ASSERT_NE(muted, std::string::npos) << text;
  text.replace(muted, std::string("muted = 1").size(), "muted = 0");
  write(text);
  // For ini muted is still 1, so setting it to 0 is a change; only a look at the file shows that
  // there is nothing to write.
  const ino_t edited = inode();
  ini.set("Options", "muted", 0);
  ASSERT_TRUE(ini.save());
  EXPECT_EQ(inode(), edited);

  // Removed meanwhile, it is written again whole from what the game knows.
  fs::remove(file());
  ini.set("Options", "muted", 1);
  ASSERT_TRUE(ini.save());
  ASSERT_TRUE(again.load());
  EXPECT_EQ(again.get("Options", "muted"), 1);
  // ini was only ever given 3 for layout, so the 4 must have been taken over from the edited file
  // by an earlier save.
  EXPECT_EQ(again.get("Options", "layout"), 4);
}

TEST_F(DiskIniTest, TheFileKeepsItsPermissionsAndALinkKeepsItsTarget) {
  write("[Options]\nmuted=1\n");
  ASSERT_EQ(::chmod(file().c_str(), 0600), 0);
  DiskIni ini(file());
  ASSERT_TRUE(ini.load());
  ini.set("Options", "muted", 0);
  ASSERT_TRUE(ini.save());
  struct stat info {};
  ASSERT_EQ(::stat(file().c_str(), &info), 0);
  // The mask drops the file type bits, which st_mode holds as well.
  EXPECT_EQ(info.st_mode & 07777, 0600U);

  // A link to a file in another folder, as a synced or shared folder may be set up.
  const fs::path elsewhere = folder_ / "elsewhere";
  fs::create_directories(elsewhere);
  fs::rename(file(), elsewhere / "real.ini");
  // The link's target is relative to the link's own folder, not to the working directory. A rename
  // onto the link's path would put a plain file in place of the link, so the save has to work on
  // the target.
  fs::create_symlink(fs::path("elsewhere") / "real.ini", file());
  DiskIni linked(file());
  ASSERT_TRUE(linked.load());
  EXPECT_EQ(linked.get("Options", "muted"), 0);
  linked.set("Options", "muted", 1);
  ASSERT_TRUE(linked.save());
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file())));
  DiskIni target(elsewhere / "real.ini");
  ASSERT_TRUE(target.load());
  EXPECT_EQ(target.get("Options", "muted"), 1);
  ASSERT_EQ(::stat((elsewhere / "real.ini").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600U);
  EXPECT_EQ(files_in_folder(), 2);  // the link and the other folder, no temporary file
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
}

TEST_F(DiskIniTest, ASaveThatChangesNothingLeavesTheDiskAlone) {
  DiskIni ini(file());
  ASSERT_TRUE(ini.load());
  ini.set("Options", "muted", 1);
  ASSERT_TRUE(ini.save());
  const ino_t first = inode();
  for (int i = 0; i < 10; ++i) {
    ini.set("Options", "muted", 1);
    EXPECT_TRUE(ini.save());
  }
  EXPECT_EQ(inode(), first);
  ini.set("Options", "muted", 0);
  ASSERT_TRUE(ini.save());
  // The old file and the temporary one exist side by side until the rename, so they cannot share
  // an inode number.
  EXPECT_NE(inode(), first);  // a real change replaces the file
}

TEST_F(DiskIniTest, AFailedWriteIsToldOnceAndTheNextSaveTriesAgain) {
  DiskIni ini(file());
  ASSERT_TRUE(ini.load());
  ini.set("Options", "muted", 0);
  // Made only after load, which fails when it finds a folder at this path.
  fs::create_directories(file() / "in-the-way");  // the rename cannot replace a full folder

  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(ini.save());
  EXPECT_FALSE(ini.save());
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
  EXPECT_NE(told.find("settings.ini"), std::string::npos) << told;
  EXPECT_EQ(files_in_folder(), 1);  // the temporary file is gone

  fs::remove_all(file());
  // No new set is needed: the value from the failed saves is still waiting to be written.
  EXPECT_TRUE(ini.save());
  DiskIni again(file());
  ASSERT_TRUE(again.load());
  EXPECT_EQ(again.get("Options", "muted"), 0);
}

TEST_F(DiskIniTest, AFolderThatCannotBeWrittenFailsTheSave) {
  write("");
  DiskIni ini(file() / "settings.ini");  // its folder is a plain file
  // A path below a plain file counts as no file yet, so load succeeds and the trouble shows only
  // at the save.
  ASSERT_TRUE(ini.load());
  ini.set("Options", "muted", 0);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(ini.save());
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("settings.ini"), std::string::npos);
}

TEST_F(DiskIniTest, AFileThatCouldNotBeReadIsNeverReplaced) {
  fs::create_directories(file());  // exists, but cannot be read as a file
  DiskIni ini(file());
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(ini.load());
  ini.set("Options", "muted", 1);
  // After a failed load the contents are unknown, so a save must refuse rather than replace them.
  EXPECT_FALSE(ini.save());
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("settings.ini"), std::string::npos) << told;
  EXPECT_TRUE(fs::is_directory(file()));
  EXPECT_EQ(files_in_folder(), 1);
}

TEST_F(DiskIniTest, APipeInPlaceOfTheFileDoesNotHang) {
  ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
  DiskIni ini(file());
  ::testing::internal::CaptureStderr();
  // Opening a pipe for reading normally waits for a writer, and none ever comes here.
  EXPECT_FALSE(ini.load());
  ::testing::internal::GetCapturedStderr();
}

}  // namespace
