#include "platform/PersistentFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> PathOf(std::string_view name) {
  if (!PersistentFiles::IsAllowedName(name)) {
    Log::Error("persistent files: refused file name \"{}\"", name);
    return std::nullopt;
  }
  return DataFolder::File(name);
}

bool WriteFully(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Makes the rename itself durable; a failure here does not undo the write.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool PersistentFiles::IsAllowedName(std::string_view name) {
  if (name.empty() || name == ".") return false;
  if (name.find("..") != std::string_view::npos) return false;
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool PersistentFiles::Exists(std::string_view name) {
  auto path = PathOf(name);
  std::error_code error;
  return path && fs::is_regular_file(*path, error);
}

std::optional<std::string> PersistentFiles::ReadAllText(std::string_view name) {
  auto path = PathOf(name);
  std::error_code error;
  if (!path || !fs::exists(*path, error)) return std::nullopt;
  if (!fs::is_regular_file(*path, error)) {
    Log::Error("persistent files: \"{}\" is not a file", name);
    return std::nullopt;
  }
  std::ifstream in(*path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    Log::Error("persistent files: cannot read \"{}\"", name);
    return std::nullopt;
  }
  return std::move(text).str();
}

bool PersistentFiles::WriteAllText(std::string_view name, std::string_view text) {
  return WriteAllText(name, text, [] { return true; });
}

bool PersistentFiles::WriteAllText(std::string_view name, std::string_view text,
                                   const std::function<bool()>& beforeRename) {
  auto path = PathOf(name);
  if (!path) return false;
  std::string leaf = ".";
  leaf.append(name).append(".XXXXXX");
  std::string temp = (path->parent_path() / leaf).string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    Log::Error("persistent files: cannot create a temporary file for \"{}\": {}", name, std::strerror(errno));
    return false;
  }
  bool ok = WriteFully(fd, text) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && beforeRename() && ::rename(temp.c_str(), path->c_str()) == 0;
  if (!ok) {
    Log::Error("persistent files: cannot write \"{}\"; the previous file is kept", name);
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(path->parent_path());
  return true;
}

bool PersistentFiles::Delete(std::string_view name) {
  auto path = PathOf(name);
  if (!path) return false;
  std::error_code error;
  if (fs::is_directory(*path, error)) {
    Log::Error("persistent files: \"{}\" is not a file", name);
    return false;
  }
  bool removed = fs::remove(*path, error);
  if (error) Log::Error("persistent files: cannot delete \"{}\": {}", name, error.message());
  return removed;
}

}  // namespace platform
