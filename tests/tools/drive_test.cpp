// Runs the drive tool as a bug report or an acceptance check would: a program fed commands.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

struct DriveRun {
  // Stays -1 when a signal ended the program, since such an end has no exit code.
  int status = -1;
  std::vector<std::string> answers;
};

// GoogleTest builds a new fixture for each test, but two drive calls inside one test share the
// same commands and answers files, so each call overwrites both.
class DriveTest : public ::testing::Test {
 protected:
  // Runs drive on the commands and waits for it to end.
  DriveRun drive(const std::string& commands, std::vector<std::string> options = {}) const {
    const fs::path in = folder_ / "commands";
    const fs::path out = folder_ / "answers";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the child opens it.
    std::ofstream(in) << commands;
    // A test that passes options of its own replaces this default whole, so it must bring its own
    // --data-dir to get past the option checks.
    if (options.empty()) options = {"--data-dir", (folder_ / "data").string()};
    // The pointers borrow from program and options, so neither may change between here and execv.
    // The closing null is how execv finds the end of the list.
    std::vector<char*> argv;
    std::string program = FORTY_FINDS_DRIVE;
    argv.push_back(program.data());
    for (auto& o : options) argv.push_back(o.data());
    argv.push_back(nullptr);
    // Paths and argv are built before the fork, so the child has only system calls left to make.
    const pid_t child = ::fork();
    if (child == 0) {
      const int input = ::open(in.c_str(), O_RDONLY);
      const int output = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      // Messages on standard error are dropped; a test sees only the exit code and the JSON lines.
      const int errors = ::open("/dev/null", O_WRONLY);
      ::dup2(input, 0);
      ::dup2(output, 1);
      ::dup2(errors, 2);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    DriveRun run;
    int status = 0;
    ::waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Read only after waitpid, when the child can write no more.
    std::ifstream answers(out);
    for (std::string line; std::getline(answers, line);) run.answers.push_back(line);
    return run;
  }

  testing_support::ScratchFolder scratch_{"drive"};
  // Refers into scratch_, so it must be declared after it.
  const fs::path& folder_ = scratch_.path();
};

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(DriveTest, AnswersEachCommandWithOneLineOfJson) {
  const fs::path picture = folder_ / "title.png";
  const DriveRun run = drive(
      "state\n"
      "step 3\n"
      "down 0 10 10\n"
      "up 0\n"
      "step 2\n"
      "state\n"
      "shot " +
      picture.string() +
      " 0.5\n"
      "down 2 10 10\n"
      "step many\n"
      "fly\n"
      "close\n"
      "state\n");
  ASSERT_EQ(run.status, 0);
  // Twelve commands, twelve answers: even the refused ones take their line, so an answer's index
  // is its command's position.
  ASSERT_EQ(run.answers.size(), 12U);
  for (const auto& a : run.answers) EXPECT_TRUE(a.front() == '{' && a.back() == '}') << a;

  const std::string& start = run.answers[0];
  EXPECT_TRUE(holds(start, R"("running": true)")) << start;
  EXPECT_TRUE(holds(start, R"("scene": "Main_Screen")")) << start;
  EXPECT_TRUE(holds(start, R"("frame": 0,)")) << start;
  EXPECT_TRUE(holds(start, R"("view": [0, 0, 1000, 600])")) << start;
  EXPECT_TRUE(holds(start, R"({"type": "Global_Variables", "x": 0, "y": 0, "frame": 0, "opacity": 1)")) << start;
  // 3 frames and then 2 make 5. The comma in the pattern keeps 50 or 51 from passing.
  EXPECT_TRUE(holds(run.answers[5], R"("frame": 5,)")) << run.answers[5];
  for (int i : {1, 2, 3, 4, 6, 10}) EXPECT_EQ(run.answers[static_cast<std::size_t>(i)], "{}") << i;
  // Finger 2 does not exist, "many" is no number and "fly" is no command. Each gives an error and
  // the run goes on.
  for (int i : {7, 8, 9}) EXPECT_TRUE(holds(run.answers[static_cast<std::size_t>(i)], R"({"error": ")")) << i;

  // Closing the window saves, and the state says so once.
  const std::string& closed = run.answers[11];
  EXPECT_TRUE(holds(closed, R"("running": false)")) << closed;
  EXPECT_TRUE(holds(closed, R"("ini write")")) << closed;
  EXPECT_FALSE(holds(run.answers[5], R"("ini write")"));
  EXPECT_TRUE(fs::exists(folder_ / "data" / "settings.ini"));

  // A PNG at half a pixel a unit: 500 x 300.
  std::ifstream png(picture, std::ios::binary);
  // Enough for the 8-byte signature, the length and name of the IHDR chunk, then the width at byte
  // 16 and the height at byte 20.
  std::string head(24, '\0');
  png.read(head.data(), 24);
  ASSERT_EQ(head.substr(1, 3), "PNG");
  // PNG stores numbers high byte first: 500 is 0, 0, 1, 244, or 1 * 256 + 244. The casts keep a
  // byte such as 244 from turning negative where char is signed.
  auto big_endian = [&](std::size_t at) {
    return (static_cast<unsigned char>(head[at]) << 24U) | (static_cast<unsigned char>(head[at + 1]) << 16U) |
           (static_cast<unsigned char>(head[at + 2]) << 8U) | static_cast<unsigned char>(head[at + 3]);
  };
  EXPECT_EQ(big_endian(16), 500U);
  EXPECT_EQ(big_endian(20), 300U);
}

TEST_F(DriveTest, TheEndOfInputStopsItAsAKillWouldWithoutSaving) {
  const DriveRun run = drive("step 40\nstate\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.answers.size(), 2U);
  // No "close" was sent, and reaching the end of the commands does not stand in for one.
  EXPECT_FALSE(fs::exists(folder_ / "data" / "settings.ini"));
}

TEST_F(DriveTest, BadOptionsAreRefused) {
  // An option with its value missing, an unknown platform and an unknown option each end with 2,
  // before any command is read.
  EXPECT_EQ(drive("", {"--data-dir"}).status, 2);
  EXPECT_EQ(drive("", {"--data-dir", (folder_ / "d").string(), "--platform", "toaster"}).status, 2);
  EXPECT_EQ(drive("", {"--window"}).status, 2);
}

}  // namespace
