/*
 * Maps resource paths to files under one shared root. LoadText and List first check the path's
 * text with IsConfined, then check through RealPath where it really leads, since a
 * harmless-looking path can still pass through a link. Art opens no art file: it looks the path up
 * in a set read from the index on first use, which SetRoot drops so that the next lookup reads the
 * new root's index.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unordered_set>

#include "platform/Log.h"
#include "platform/RealPath.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct State {
  fs::path root;
  // Empty means not read yet. A missing index file is stored as a set without entries, so it is
  // not looked for again until the root is set anew.
  std::optional<std::unordered_set<std::string>> artIndex;
};

State& Current() {
  static State state;
  return state;
}

bool IsConfined(std::string_view path) {
  if (path.empty() || path.find('\0') != std::string_view::npos) return false;
  fs::path relative{std::string(path)};
  // Joining an absolute path to the root would replace the root instead of extending it. On
  // Windows "C:x" and "\x" are not absolute, yet they also discard part of it, hence the other two
  // tests.
  if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return false;
  for (const auto& part : relative) {
    // Whole components are compared: "a..b" passes, while "a/../b" is refused although it would
    // stay inside.
    if (part == "..") return false;
  }
  return true;
}

// The file `relative` under `root`; missing when it is absent or a link leads it out of the root.
std::optional<std::string> ReadFile(const fs::path& root, const fs::path& relative) {
  const fs::path file = root / relative;
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  if (!RealPath::IsInside(file, root)) {
    Log::Warning("resources: refused {} (a link out of the assets folder)", file.string());
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  // An empty file sets the fail bit on `text`, not on `in`, so it loads as an empty string and not
  // as an error.
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    Log::Error("resources: cannot read {}", file.string());
    return std::nullopt;
  }
  return std::move(text).str();
}

std::string_view Trim(std::string_view line) {
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

std::unordered_set<std::string> ReadArtIndex(const fs::path& root) {
  std::unordered_set<std::string> paths;
  auto text = ReadFile(root, "ArtIndex.txt");
  if (!text) {
    Log::Warning("resources: no ArtIndex.txt under {}; all art reads as missing", root.string());
    return paths;
  }
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    auto entry = Trim(line);
    if (!entry.empty() && entry.front() != '#') paths.emplace(entry);
  }
  return paths;
}

}  // namespace

fs::path Resources::ResolveRoot(const std::optional<fs::path>& cliDir) {
  SetRoot(cliDir && !cliDir->empty() ? *cliDir : fs::path(CRICKET_ASSETS_DIR));
  return Current().root;
}

void Resources::SetRoot(const fs::path& root) {
  std::error_code error;
  fs::path absolute = fs::absolute(root, error);
  // Kept absolute so that a later change of the working directory does not move the root.
  Current().root = error ? root : absolute;
  Current().artIndex.reset();
}

const fs::path& Resources::Root() {
  if (Current().root.empty()) ResolveRoot(std::nullopt);
  return Current().root;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  if (!IsConfined(path)) {
    Log::Warning("resources: refused path \"{}\" (outside the assets folder)", path);
    return std::nullopt;
  }
  static constexpr std::array<std::string_view, 4> kExtensions{".csv", ".txt", ".json", ".plist"};
  for (auto extension : kExtensions) {
    std::string file(path);
    // Appended as text, so a dot in the name survives: "a.b" becomes "a.b.csv", where replacing
    // the extension would give "a.csv".
    file += extension;
    if (auto text = ReadFile(Root(), file)) return text;
  }
  Log::Message("resources: \"{}\" not found", path);
  return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  if (!IsConfined(folder)) return names;
  const fs::path directory = Root() / fs::path(std::string(folder));
  std::error_code error;
  if (!fs::is_directory(directory, error) || !RealPath::IsInside(directory, Root())) return names;
  for (const auto& entry : fs::directory_iterator(directory, error)) {
    const fs::path& file = entry.path();
    if (file.extension() == extension && entry.is_regular_file(error)) names.push_back(file.stem().string());
  }
  // Directory iteration has no defined order; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

ArtHandle Resources::Art(std::string_view path) {
  auto& index = Current().artIndex;
  if (!index) index = ReadArtIndex(Root());
  return ArtHandle{std::string(path), index->contains(std::string(path))};
}

}  // namespace platform
