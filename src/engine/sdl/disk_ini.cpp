#include "engine/sdl/disk_ini.h"

// Keys and values are bytes to us, so no conversion library; the parser is compiled in here.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <utility>

namespace engine::sdl {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The text the parser is given: without a byte-order mark, and with each NUL byte made a line
// break, since the parser would stop at the first one and a save would then drop all after it.
std::string ini_text(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::string text(bytes);
  std::replace(text.begin(), text.end(), '\0', '\n');
  return text;
}

std::string cause_of(int error) { return std::strerror(error); }

// Closes a descriptor when it goes out of scope.
struct Descriptor {
  int fd = -1;
  explicit Descriptor(int d) : fd(d) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor(Descriptor&&) = delete;
  Descriptor& operator=(Descriptor&&) = delete;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Reads the whole file; an empty optional and errno when that failed.
std::optional<std::string> read_file(const std::filesystem::path& path, int& error) {
  // Not blocking: a pipe in its place must not hang the game.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.fd < 0) {
    error = errno;
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) {
    error = errno;
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    error = EISDIR;
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > kLargestIniFile) {
    error = EFBIG;
    return std::nullopt;
  }
  std::string bytes;
  char buffer[8192];
  for (;;) {
    const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = errno;
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (bytes.size() > kLargestIniFile) {
      error = EFBIG;
      return std::nullopt;
    }
  }
  return bytes;
}

bool write_all(FileCalls& calls, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const long put = calls.write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      if (put == 0) errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// The file that a save replaces: where a symbolic link leads, so that the link keeps receiving
// the saves, or the path itself.
std::filesystem::path link_target(std::filesystem::path path) {
  constexpr int kMostLinks = 40;  // as many as the system itself follows
  for (int n = 0; n < kMostLinks; ++n) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
    const std::filesystem::path next = std::filesystem::read_symlink(path, error);
    if (error) return path;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

// Replaces the file with the bytes: a synced temporary file in the same folder renamed over
// it, then the folder synced so that the rename itself survives a power cut. The new file keeps
// the old one's permissions. Gives the cause when it failed; `renamed` tells whether the new file
// is in place all the same.
std::optional<std::string> replace_file(FileCalls& calls, const std::filesystem::path& path, std::string_view bytes,
                                        bool& renamed) {
  renamed = false;
  const std::filesystem::path temporary = temporary_file_of(path);
  const std::string temporary_name = temporary.filename().string();
  struct stat old_file {};
  const bool had_file = ::stat(path.c_str(), &old_file) == 0;
  // One left by a run that was killed while saving is cleared away, whatever its permissions.
  calls.unlink(temporary.c_str());
  const unsigned mode = had_file ? old_file.st_mode & 07777U : 0644U;
  const int fd = calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 0777U);
  if (fd < 0) return "cannot create " + temporary_name + ": " + cause_of(errno);
  bool still_open = true;
  auto fail = [&](const std::string& step) {
    std::string cause = step + ": " + cause_of(errno);
    if (still_open) calls.close(fd);
    calls.unlink(temporary.c_str());
    return cause;
  };
  // The creation mask may have taken bits off the old file's permissions.
  struct stat created {};
  if (had_file && (::fstat(fd, &created) != 0 || (created.st_mode & 07777U) != mode) && ::fchmod(fd, mode) != 0) {
    return fail("cannot set the permissions of " + temporary_name);
  }
  if (!write_all(calls, fd, bytes)) return fail("cannot write " + temporary_name);
  if (calls.fsync(fd) != 0) return fail("cannot sync " + temporary_name);
  still_open = false;
  if (calls.close(fd) != 0) return fail("cannot close " + temporary_name);
  if (calls.rename(temporary.c_str(), path.c_str()) != 0) return fail("cannot rename " + temporary_name);
  renamed = true;
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  const int dir = calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (dir < 0) return "saved, but cannot open its folder to sync it: " + cause_of(errno);
  const bool synced = calls.fsync(dir) == 0;
  const int sync_error = errno;
  calls.close(dir);
  if (!synced) return "saved, but cannot sync its folder, so a power cut may lose the save: " + cause_of(sync_error);
  return std::nullopt;
}

}  // namespace

struct DiskIni::Text {
  CSimpleIniCaseA ini{false, false, false};
};

int FileCalls::open(const char* path, int flags, unsigned mode) { return ::open(path, flags, mode); }
long FileCalls::write(int fd, const void* bytes, std::size_t size) { return ::write(fd, bytes, size); }
int FileCalls::fsync(int fd) { return ::fsync(fd); }
int FileCalls::close(int fd) { return ::close(fd); }
int FileCalls::rename(const char* from, const char* to) { return ::rename(from, to); }
int FileCalls::unlink(const char* path) { return ::unlink(path); }

FileCalls& FileCalls::real() {
  static FileCalls calls;
  return calls;
}

std::filesystem::path temporary_file_of(const std::filesystem::path& path) { return path.string() + ".new"; }

DiskIni::DiskIni(std::filesystem::path path, FileCalls& calls)
    : path_(std::move(path)), calls_(calls), text_(std::make_unique<Text>()) {
  text_->ini.SetQuotes(true);
}

DiskIni::~DiskIni() = default;

void DiskIni::report(const std::string& cause) {
  const std::string line = path_.string() + ": " + cause;
  // Ten saves in one frame that fail alike are one fault.
  if (line == last_report_) return;
  last_report_ = line;
  std::cerr << line << '\n';
}

bool DiskIni::load() {
  text_->ini.Reset();
  written_.clear();
  save_number_ = 1;
  int error = 0;
  auto bytes = read_file(path_, error);
  if (!bytes) {
    if (error == ENOENT || error == ENOTDIR) {  // no such file: it reads as empty
      on_disk_.reset();
      unreadable_ = false;
      return true;
    }
    unreadable_ = true;
    report("cannot read (" + cause_of(error) + "); it is left as it is and progress is not saved");
    return false;
  }
  unreadable_ = false;
  if (!read_text(*bytes)) {
    unreadable_ = true;
    report("cannot read: not a settings file; it is left as it is and progress is not saved");
    return false;
  }
  return true;
}

bool DiskIni::read_text(const std::string& bytes) {
  auto fresh = std::make_unique<Text>();
  fresh->ini.SetQuotes(true);
  const std::string text = ini_text(bytes);
  if (fresh->ini.LoadData(text.data(), text.size()) < 0) return false;
  text_ = std::move(fresh);
  on_disk_ = bytes;
  return true;
}

std::optional<double> DiskIni::get(const std::string& section, const std::string& key) const {
  const char* value = text_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
  if (value == nullptr) return std::nullopt;
  return parse_number(value);
}

void DiskIni::set(const std::string& section, const std::string& key, double value) {
  name_.assign(section).append(1, '\n').append(key);
  Written& written = written_.try_emplace(name_).first->second;
  written.save = save_number_;
  const std::string text = number_text(value);
  if (written.in_text && written.value == text) return;
  written.value = text;
  written.in_text = true;
  const char* current = text_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
  if (current != nullptr && text == current) return;
  text_->ini.SetValue(section.c_str(), key.c_str(), text.c_str());
}

bool DiskIni::save() {
  // Told once already, when it could not be read.
  if (unreadable_) return false;
  // The file as it stands, which the player or another program may have changed since it was
  // read or written; only the keys set since the last save are changed in it. Where it cannot
  // be read now, the save goes on from what was read last.
  int error = 0;
  const auto now_on_disk = read_file(path_, error);
  if (!now_on_disk) {
    on_disk_.reset();
  } else if (on_disk_ != *now_on_disk) {
    if (read_text(*now_on_disk)) {
      for (auto& [name, written] : written_) {
        written.in_text = written.save == save_number_;
        if (!written.in_text) continue;
        const auto split = name.find('\n');
        text_->ini.SetValue(name.substr(0, split).c_str(), name.substr(split + 1).c_str(), written.value.c_str());
      }
    } else {
      on_disk_.reset();
    }
  }

  std::string bytes;
  if (text_->ini.Save(bytes) < 0) {
    report("cannot write: out of memory");
    return false;
  }
  if (on_disk_ && *on_disk_ == bytes) {
    ++save_number_;
    return true;
  }
  if (bytes.size() > kLargestIniFile) {
    report("not saved: it would grow too big to be read back");
    return false;
  }
  bool renamed = false;
  const auto cause = replace_file(calls_, link_target(path_), bytes, renamed);
  if (renamed) {
    on_disk_ = std::move(bytes);
    ++save_number_;
  }
  if (cause) {
    report(*cause);
    return false;
  }
  last_report_.clear();
  return true;
}

std::string number_text(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return {buffer, result.ptr};
}

std::optional<double> parse_number(std::string_view text) {
  auto trim = [&] {
    while (!text.empty() && std::strchr(" \t\r\n", text.front()) != nullptr) text.remove_prefix(1);
    while (!text.empty() && std::strchr(" \t\r\n", text.back()) != nullptr) text.remove_suffix(1);
  };
  trim();
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front()) {
    text = text.substr(1, text.size() - 2);
    trim();
  }
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace engine::sdl

namespace engine::sdl {

IniSections read_ini_file(const std::filesystem::path& path) {
  int error = 0;
  auto bytes = read_file(path, error);
  if (!bytes) throw AssetError(path.string() + ": " + cause_of(error));
  const std::string text = ini_text(*bytes);
  CSimpleIniCaseA ini(false, false, false);
  ini.SetQuotes(true);
  if (ini.LoadData(text.data(), text.size()) < 0) throw AssetError(path.string() + ": not an INI file");
  IniSections sections;
  CSimpleIniCaseA::TNamesDepend names;
  ini.GetAllSections(names);
  for (const auto& section : names) {
    auto& keys = sections[section.pItem];
    CSimpleIniCaseA::TNamesDepend entries;
    ini.GetAllKeys(section.pItem, entries);
    for (const auto& key : entries) keys[key.pItem] = ini.GetValue(section.pItem, key.pItem, "");
  }
  return sections;
}

}  // namespace engine::sdl
