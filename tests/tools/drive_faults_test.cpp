// The whole game, run by the drive tool, over a damaged settings.ini or broken backgrounds in the
// player's folder: it must answer every command and go on from the title to a level.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sdl/disk_ini.h"
#include "state/game_state.h"
#include "state/settings.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Longer than any honest run takes, even under the sanitizers: past it the game counts as hung.
constexpr unsigned kHangSeconds = 60;
// Far above what the game needs, even under the sanitizers, and far below what a picture that
// declares a huge size would take to decode.
constexpr long kMostKilobytes = 1536L * 1024;

// Title, map, the first level with a press in its picture, then the window closed. Each shot
// draws the scene's background, so that it is loaded. The sound switch is pressed twice first:
// the title's buttons wait for a sound setting that is on or off, and the switch makes it one.
constexpr const char* kWalk =
    "step 5\n"
    "shot {shot} 0.25\n"
    "down 0 80 540\nstep 1\nup 0\nstep 1\ndown 0 80 540\nstep 1\nup 0\nstep 1\n"
    "down 0 500 330\nstep 2\nup 0\nstep 40\n"
    "state\n"
    "shot {shot} 0.25\n"
    "down 0 620 535\nstep 2\nup 0\nstep 60\n"
    "state\n"
    "shot {shot} 0.25\n"
    "down 0 500 300\nstep 1\nup 0\nstep 30\n"
    "state\n"
    "close\n"
    "state\n";
constexpr std::size_t kMapAnswer = 14;
constexpr std::size_t kLevelAnswer = 20;
constexpr std::size_t kPlayedAnswer = 26;
constexpr std::size_t kClosedAnswer = 28;

struct DriveRun {
  bool exited = false;
  int status = -1;
  int signal = 0;
  long peak_kilobytes = 0;
  std::vector<std::string> answers;
  std::string errors;
};

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// How many lines of the text name the file.
int lines_naming(const std::string& text, const fs::path& file) {
  std::istringstream lines(text);
  int count = 0;
  for (std::string line; std::getline(lines, line);) count += holds(line, file.string()) ? 1 : 0;
  return count;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class DriveFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(data()); }

  [[nodiscard]] fs::path data() const { return folder_ / "data"; }
  [[nodiscard]] fs::path settings() const { return data() / "settings.ini"; }

  // Runs drive over the walk; a hang ends in SIGALRM.
  [[nodiscard]] DriveRun walk() const {
    std::string commands = kWalk;
    const std::string shot = (folder_ / "shot.png").string();
    for (std::size_t at; (at = commands.find("{shot}")) != std::string::npos;) commands.replace(at, 6, shot);
    const fs::path in = folder_ / "commands";
    const fs::path out = folder_ / "answers";
    const fs::path err = folder_ / "errors";
    write_file(in, commands);
    std::string program = FORTY_FINDS_DRIVE;
    std::string option = "--data-dir";
    std::string folder = data().string();
    char* argv[] = {program.data(), option.data(), folder.data(), nullptr};
    const pid_t child = ::fork();
    if (child == 0) {
      ::dup2(::open(in.c_str(), O_RDONLY), 0);
      ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
      ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
      ::alarm(kHangSeconds);
      ::execv(argv[0], argv);
      ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    DriveRun run;
    run.peak_kilobytes = usage.ru_maxrss;
    run.exited = WIFEXITED(status);
    run.status = run.exited ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    std::ifstream answers(out);
    for (std::string line; std::getline(answers, line);) run.answers.push_back(line);
    run.errors = read_file(err);
    return run;
  }

  // The game went through the whole walk, as it would have with sound files.
  static void expect_went_on(const DriveRun& run) {
    ASSERT_TRUE(run.exited && run.status == 0) << "status " << run.status << ", signal " << run.signal << "\n"
                                               << run.errors;
    ASSERT_EQ(run.answers.size(), kClosedAnswer + 1) << run.errors;
    EXPECT_LT(run.peak_kilobytes, kMostKilobytes);
    for (const auto& a : run.answers) EXPECT_FALSE(holds(a, "\"error\"")) << a;
    EXPECT_TRUE(holds(run.answers[kMapAnswer], R"("scene": "Level_Map_Screen")")) << run.answers[kMapAnswer];
    EXPECT_TRUE(holds(run.answers[kLevelAnswer], R"("scene": "Level_1")")) << run.answers[kLevelAnswer];
    EXPECT_TRUE(holds(run.answers[kPlayedAnswer], R"("running": true)"));
    EXPECT_TRUE(holds(run.answers[kClosedAnswer], R"("running": false)"));
  }

  testing_support::ScratchFolder scratch_{"drive-faults"};
  const fs::path& folder_ = scratch_.path();
};

// Every key the game saves, each holding the same text.
std::string every_key_as(const std::string& value) {
  state::GameState game;
  std::string text = "[Options]\n";
  auto add = [&](const std::string& key, double&, double) { text += key + " = " + value + "\n"; };
  state::visit_progress_keys(game, add);
  state::visit_layout_keys(game, add);
  return text;
}

// After the game saved, every key it knows holds a finite number.
void expect_every_key_finite(const fs::path& file) {
  engine::sdl::DiskIni ini(file);
  ASSERT_TRUE(ini.load());
  state::GameState game;
  int keys = 0;
  auto check = [&](const std::string& key, double&, double) {
    const auto value = ini.get(state::kSection, key);
    EXPECT_TRUE(value && std::isfinite(*value)) << key;
    ++keys;
  };
  state::visit_progress_keys(game, check);
  state::visit_layout_keys(game, check);
  EXPECT_GT(keys, 200);
}

TEST_F(DriveFaultsTest, HostileValuesInSettingsDoNotStopTheGame) {
  for (const char* value : {"nan", "-nan", "inf", "-inf", "1e308", "-1e308", "1e999", "4.9e-324", "-0", "12junk",
                            "\"3\"", "'1e308'", "0x10", "99999999999999999999999", "", "  7  ", "1,5"}) {
    SCOPED_TRACE(std::string("every key = ") + value);
    write_file(settings(), every_key_as(value));
    expect_went_on(walk());
    expect_every_key_finite(settings());
  }
}

TEST_F(DriveFaultsTest, DamagedSettingsFilesDoNotStopTheGame) {
  const std::string whole = every_key_as("1");
  std::mt19937 random(7);
  std::string binary(64 * 1024, '\0');
  for (char& c : binary) c = static_cast<char>(random());
  std::string with_nul = whole;
  with_nul.insert(with_nul.size() / 2, std::string("\0\0x\0", 4));
  std::string crlf;
  for (char c : whole) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

  struct Case {
    const char* what;
    std::string bytes;
    bool readable;  // whether the game reads it, and so may save over it
  };
  const std::vector<Case> cases = {
      {"empty", "", true},
      {"truncated mid-line", whole.substr(0, whole.size() / 2 + 3), true},
      {"binary", binary, true},
      {"a NUL byte", with_nul, true},
      {"a byte-order mark and CRLF", "\xEF\xBB\xBF" + crlf, true},
      {"duplicate keys", whole + "muted = 0\nlevelunlock2 = nan\n[Options]\nmuted = 1e308\n", true},
      {"keys in other sections", "[Other]\nmuted = 0\n[]\nscore_x = 5\n" + whole + "[Options ]\nmuted=2\n", true},
      {"only a section line", "[Options", true},
      {"a line of megabytes", whole + "long = " + std::string(4 * 1024 * 1024, '9') + "\n", true},
      {"a key of megabytes", std::string(3 * 1024 * 1024, 'k') + " = 1\n" + whole, true},
      {"tens of megabytes", std::string(24 * 1024 * 1024, '\n') + whole, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_file(settings(), c.bytes);
    const DriveRun run = walk();
    expect_went_on(run);
    if (c.readable) {
      expect_every_key_finite(settings());
    } else {
      EXPECT_EQ(read_file(settings()), c.bytes) << "a file that could not be read was replaced";
      EXPECT_EQ(lines_naming(run.errors, settings()), 1) << run.errors;
    }
  }
}

TEST_F(DriveFaultsTest, AFailingSaveIsToldAndTheGameGoesOn) {
  // Something in the way of the temporary file that no save can clear.
  fs::create_directories(engine::sdl::temporary_file_of(settings()) / "in-the-way");
  const DriveRun run = walk();
  expect_went_on(run);
  EXPECT_EQ(lines_naming(run.errors, settings()), 1) << "the same fault at each save is told once\n" << run.errors;
  EXPECT_TRUE(holds(run.errors, "File exists")) << run.errors;
  EXPECT_FALSE(fs::exists(settings()));
}

// drive run a command at a time, so that the test can change the files between commands.
class LiveDrive {
 public:
  explicit LiveDrive(const fs::path& data, const fs::path& errors) {
    int in[2];
    int out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    std::string program = FORTY_FINDS_DRIVE;
    std::string option = "--data-dir";
    std::string folder = data.string();
    char* argv[] = {program.data(), option.data(), folder.data(), nullptr};
    child_ = ::fork();
    if (child_ == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      ::dup2(::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
      ::close(in[1]);
      ::close(out[0]);
      ::alarm(kHangSeconds);
      ::execv(argv[0], argv);
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    to_ = in[1];
    from_ = out[0];
  }
  LiveDrive(const LiveDrive&) = delete;
  LiveDrive& operator=(const LiveDrive&) = delete;
  LiveDrive(LiveDrive&&) = delete;
  LiveDrive& operator=(LiveDrive&&) = delete;
  ~LiveDrive() {
    ::close(to_);
    ::close(from_);
    if (child_ > 0) ::waitpid(child_, nullptr, 0);
  }

  // Sends the commands and gives the last one's answer; empty when drive stopped answering.
  std::string send(const std::string& commands) {
    std::istringstream lines(commands);
    std::string answer;
    for (std::string line; std::getline(lines, line);) {
      line += '\n';
      if (::write(to_, line.data(), line.size()) != static_cast<long>(line.size())) return "";
      answer.clear();
      for (char c = 0; c != '\n';) {
        if (::read(from_, &c, 1) != 1) return "";
        if (c != '\n') answer += c;
      }
    }
    return answer;
  }

 private:
  pid_t child_ = -1;
  int to_ = -1;
  int from_ = -1;
};

TEST_F(DriveFaultsTest, TheSaveAfterAFailedOneTriesAgain) {
  const fs::path in_the_way = engine::sdl::temporary_file_of(settings()) / "in-the-way";
  fs::create_directories(in_the_way);
  LiveDrive drive(data(), folder_ / "errors");
  // Starting a level saves.
  const std::string level = drive.send(
      "step 5\ndown 0 500 330\nstep 2\nup 0\nstep 40\n"
      "down 0 620 535\nstep 2\nup 0\nstep 60\nstate\n");
  ASSERT_TRUE(holds(level, R"("scene": "Level_1")")) << level;
  ASSERT_TRUE(holds(level, R"("ini write")")) << level;
  EXPECT_FALSE(fs::exists(settings()));

  fs::remove_all(in_the_way.parent_path());
  EXPECT_TRUE(holds(drive.send("close\nstate\n"), R"("ini write")"));
  engine::sdl::DiskIni saved(settings());
  ASSERT_TRUE(saved.load());
  EXPECT_EQ(saved.get(state::kSection, "muted"), 1);
  EXPECT_EQ(lines_naming(read_file(folder_ / "errors"), settings()), 1);
}

// The shipped background of the first level with its declared size changed.
std::string with_declared_size(std::string jpeg, int width, int height) {
  for (std::size_t at = 2; at + 9 < jpeg.size();) {
    const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
    const std::size_t length =
        static_cast<unsigned char>(jpeg[at + 2]) << 8U | static_cast<unsigned char>(jpeg[at + 3]);
    if (marker == 0xC0 || marker == 0xC2) {
      jpeg[at + 5] = static_cast<char>(height >> 8);
      jpeg[at + 6] = static_cast<char>(height & 0xFF);
      jpeg[at + 7] = static_cast<char>(width >> 8);
      jpeg[at + 8] = static_cast<char>(width & 0xFF);
      return jpeg;
    }
    at += 2 + length;
  }
  ADD_FAILURE() << "no frame header in the shipped background";
  return jpeg;
}

TEST_F(DriveFaultsTest, BrokenBackgroundsAreNotDrawnAndTheGameGoesOn) {
  const std::string real = read_file(fs::path(FORTY_FINDS_ASSETS_DIR) / "Level_1_BG.jpg");
  ASSERT_GT(real.size(), 10000U);
  std::mt19937 random(11);
  std::string garbage(200 * 1024, '\0');
  for (char& c : garbage) c = static_cast<char>(random());
  std::string scrambled = real;  // the headers intact, the picture data garbage
  for (std::size_t i = scrambled.size() / 3; i < scrambled.size(); ++i) scrambled[i] = static_cast<char>(random());

  struct Case {
    const char* what;
    std::string bytes;
    bool told;  // whether it is refused with a line on stderr; a JPEG cut short still shows its top
  };
  const std::vector<Case> cases = {
      {"zero bytes", "", true},
      {"garbage", garbage, true},
      {"garbage after a JPEG's first bytes", "\xFF\xD8\xFF" + garbage, true},
      {"truncated in its headers", real.substr(0, 300), true},
      {"truncated in its picture", real.substr(0, real.size() / 2), false},
      {"scrambled picture data", scrambled, false},
      {"a huge declared size", with_declared_size(real, 65000, 65000), true},
      {"a large declared size", with_declared_size(real, 20000, 20000), true},
      {"no pixels declared", with_declared_size(real, 0, 0), true},
      {"tens of megabytes", real + std::string(40 * 1024 * 1024, '\0'), true},
  };
  const char* names[] = {"Main_Screen_BG.jpg", "Level_Map_BG.jpg", "Level_1_BG.jpg"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* name : names) write_file(data() / name, c.bytes);
    const DriveRun run = walk();
    expect_went_on(run);
    if (c.told) {
      for (const char* name : names) EXPECT_TRUE(holds(run.errors, (data() / name).string())) << run.errors;
    }
  }
}

TEST_F(DriveFaultsTest, APipeInPlaceOfABackgroundDoesNotHang) {
  ASSERT_EQ(::mkfifo((data() / "Main_Screen_BG.jpg").c_str(), 0600), 0);
  expect_went_on(walk());
}

}  // namespace
