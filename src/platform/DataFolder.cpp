/*
 * Picks the data folder, creates it and hands out paths inside it. The current folder is one value
 * for the whole process: Resolve chooses a candidate and passes it to SetPath, which stores and
 * creates it. Path resolves the folder itself while that value is still empty, and File goes
 * through Path, so neither needs a set-up call first.
 */
#include "platform/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/RealPath.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path& Current() {
  static fs::path path;
  return path;
}

// A variable set to an empty text counts as unset, so the next choice applies.
std::optional<fs::path> Env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return fs::path(value);
}

fs::path HomeFolder() {
  if (auto home = Env("HOME")) return *home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  Log::Error("data folder: no home folder; using the current folder");
  return fs::current_path();
}

fs::path DefaultFolder() {
  if (auto dir = Env("CRICKET_DATA_DIR")) return *dir;
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (auto xdg = Env("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / "cricket";
  return HomeFolder() / ".local" / "share" / "cricket";
}

// Parents as the system's defaults make them; the folder itself for its owner only.
bool CreateFolder(const fs::path& path, std::error_code& error) {
  const fs::path folder = path.has_filename() ? path : path.parent_path();  // "a/b/" is "a/b"
  if (fs::is_directory(folder, error)) return true;
  fs::create_directories(folder.parent_path(), error);
  if (error) return false;
  if (::mkdir(folder.c_str(), S_IRWXU) == 0) return true;
  error = std::error_code(errno, std::generic_category());
  std::error_code ignored;  // made meanwhile by someone else
  // An existing directory counts as success, while a plain file of that name still fails. The
  // separate error code keeps mkdir's reason for the caller's log.
  return error == std::errc::file_exists && fs::is_directory(folder, ignored);
}

}  // namespace

fs::path DataFolder::Resolve(const std::optional<fs::path>& cliDir) {
  SetPath(cliDir && !cliDir->empty() ? *cliDir : DefaultFolder());
  return Current();
}

void DataFolder::SetPath(const fs::path& path) {
  std::error_code error;
  fs::path absolute = fs::absolute(path, error);
  if (error) absolute = path;
  // The stores close while their own folder is still the current one; setting the same folder
  // again leaves them open.
  if (absolute != Current()) {
    PrefsStore::Instance().Close();
    Current() = absolute;
  }
  if (!CreateFolder(absolute, error))
    Log::Error("data folder: cannot create {}: {}", absolute.string(), error.message());
}

const fs::path& DataFolder::Path() {
  if (Current().empty()) Resolve(std::nullopt);
  return Current();
}

std::optional<fs::path> DataFolder::File(std::string_view name) {
  const fs::path& folder = Path();
  fs::path file = folder / fs::path(std::string(name));
  std::error_code error;
  // An entry that does not exist yet is no link, so its path is returned and the caller can create
  // it.
  if (fs::is_symlink(fs::symlink_status(file, error)) && !RealPath::IsInside(file, folder)) {
    Log::Error("data folder: refused \"{}\" (a link out of {})", name, folder.string());
    return std::nullopt;
  }
  return file;
}

}  // namespace platform
