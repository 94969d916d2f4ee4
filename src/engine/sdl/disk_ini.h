#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/assets.h"
#include "engine/platform.h"

namespace engine::sdl {

// The system calls a save makes. The game uses these, the real ones; a test overrides one to
// make that step fail or fall short.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int open(const char* path, int flags, unsigned mode);
  virtual long write(int fd, const void* bytes, std::size_t size);
  virtual int fsync(int fd);
  virtual int close(int fd);
  virtual int rename(const char* from, const char* to);
  virtual int unlink(const char* path);

  // The one the game uses.
  static FileCalls& real();
};

// An INI file of real values on disk. A save reads the file as it stands, changes the keys set
// since the last save and replaces it whole through a synced temporary file, so that after a
// crash or a full disk it is wholly old or wholly new, and edits made to other keys while the
// game runs are kept. A save that would change no byte leaves the disk alone. A symbolic link
// keeps pointing at the file it names, and the file keeps its permissions. A failure is told on
// stderr in one line; the next save tries again. If the file exists but could not be read at
// the start, it is never written in this run, so that defaults do not replace it.
class DiskIni : public IniFile {
 public:
  explicit DiskIni(std::filesystem::path path, FileCalls& calls = FileCalls::real());
  ~DiskIni() override;
  DiskIni(const DiskIni&) = delete;
  DiskIni& operator=(const DiskIni&) = delete;
  DiskIni(DiskIni&&) = delete;
  DiskIni& operator=(DiskIni&&) = delete;

  bool load() override;
  // Gives nothing for a value that is not a number.
  [[nodiscard]] std::optional<double> get(const std::string& section, const std::string& key) const override;
  void set(const std::string& section, const std::string& key, double value) override;
  bool save() override;

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  void report(const std::string& cause);
  // Takes the bytes as the file's text and as what the disk holds; false if they are no INI text.
  bool read_text(const std::string& bytes);

  struct Text;
  std::filesystem::path path_;
  FileCalls& calls_;
  std::unique_ptr<Text> text_;
  std::optional<std::string> on_disk_;  // the bytes the file holds as far as we know
  // Each key the game has set, by its section and name joined by a line break: the value last
  // set, the save it goes into, and whether the text holds it.
  struct Written {
    std::string value;
    unsigned save = 0;
    bool in_text = false;
  };
  std::unordered_map<std::string, Written> written_;
  unsigned save_number_ = 1;  // the next save
  std::string name_;          // a key's joined name, kept so that looking one up needs no memory
  bool unreadable_ = false;
  std::string last_report_;
};

// The largest INI file read; anything bigger is not a file of ours, and reading it whole could
// exhaust the memory. A save never writes a file bigger than this, which it could not read back.
constexpr std::size_t kLargestIniFile = std::size_t{16} * 1024 * 1024;

// The number as the file holds it: the shortest text that reads back exactly, in any locale.
[[nodiscard]] std::string number_text(double value);
// Reads a value: blanks and quotes around it are allowed. Gives nothing for anything else.
[[nodiscard]] std::optional<double> parse_number(std::string_view text);

// Reads a data file into its sections. Throws AssetError when it is missing or cannot be read.
[[nodiscard]] IniSections read_ini_file(const std::filesystem::path& path);

// The temporary file a save of this file writes before it renames it into place.
[[nodiscard]] std::filesystem::path temporary_file_of(const std::filesystem::path& path);

}  // namespace engine::sdl
