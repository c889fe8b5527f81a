#include "platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/Log.h"
#include "platform/PrefsStore.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path& Current() {
  static fs::path path;
  return path;
}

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

}  // namespace

fs::path DataFolder::Resolve(const std::optional<fs::path>& cliDir) {
  SetPath(cliDir && !cliDir->empty() ? *cliDir : DefaultFolder());
  return Current();
}

void DataFolder::SetPath(const fs::path& path) {
  std::error_code error;
  fs::path absolute = fs::absolute(path, error);
  if (error) absolute = path;
  if (absolute != Current()) {
    PrefsStore::Instance().Close();
    Current() = absolute;
  }
  fs::create_directories(absolute, error);
  if (error) Log::Error("data folder: cannot create {}: {}", absolute.string(), error.message());
}

const fs::path& DataFolder::Path() {
  if (Current().empty()) Resolve(std::nullopt);
  return Current();
}

}  // namespace platform
