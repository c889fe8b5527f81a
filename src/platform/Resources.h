#pragma once
// Application resources under the assets root, loaded by path without extension
// ("DataFiles/Cricket Data - Teams" is <root>/DataFiles/Cricket Data - Teams.csv). Paths are
// confined to the root: an absolute path or a ".." component is refused with a warning, and so is
// a file that a symbolic link leads out of the root (it reads as missing).
// A missing resource gives nothing (one message in the log); the caller decides what follows.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A piece of art (sprite, texture, material, sound, template) named by resource path. We do not
// ship the art itself; whether it exists comes from the list in <root>/ArtIndex.txt.
struct ArtHandle {
  std::string path;
  bool exists = false;
};

class Resources {
 public:
  // The --assets value, else the source tree's assets folder. Makes it current.
  static std::filesystem::path ResolveRoot(const std::optional<std::filesystem::path>& cliDir);
  static void SetRoot(const std::filesystem::path& root);
  static const std::filesystem::path& Root();

  // Tries the extensions ".csv", ".txt", ".json", ".plist" in that order.
  static std::optional<std::string> LoadText(std::string_view path);

  // The names (without extension, sorted) of the regular files with that extension directly in the
  // folder; empty for a missing or refused folder.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);

  // ArtIndex.txt: one resource path a line; blank lines and lines starting with '#' are skipped,
  // surrounding blanks are trimmed. Read once per root.
  static ArtHandle Art(std::string_view path);
};

}  // namespace platform
