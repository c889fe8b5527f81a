#pragma once
// The persistent data folder: where preferences, saved matches and analytics live. It is created
// for its owner only (mode 0700); an existing folder keeps its mode.
// Changing it saves and closes the open preference stores, so their next use opens the new folder's.
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

class DataFolder {
 public:
  // The --data-dir value, else CRICKET_DATA_DIR, else $XDG_DATA_HOME/cricket (if absolute),
  // else ~/.local/share/cricket. Makes it current and creates it.
  static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& cliDir);
  // Makes `path` (made absolute) current and creates it.
  static void SetPath(const std::filesystem::path& path);
  // The current folder; resolved from the environment on first use if never set.
  static const std::filesystem::path& Path();
  // The entry `name` of the current folder; nothing (an error in the log) when it is a symbolic
  // link that leads out of the folder, so such a link reads as missing and is never written through.
  static std::optional<std::filesystem::path> File(std::string_view name);
};

}  // namespace platform
