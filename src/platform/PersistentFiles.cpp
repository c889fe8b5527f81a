/*
 * Reads, writes and deletes whole files of the data folder by name. PathOf checks a name and
 * resolves it before the path is used. When a BackgroundWriter exists, reads wait for its job on
 * the same path, while direct writes and deletes cancel it first; without one the background calls
 * do their work at once. Writes end in WriteAtomically, whose temporary names are the ones
 * RemoveStaleTemporaryFiles looks for.
 */
#include "platform/PersistentFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/BackgroundWriter.h"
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

// Lets the file's background write end before it is looked at.
std::optional<fs::path> SettledPathOf(std::string_view name) {
  auto path = PathOf(name);
  // Without the wait, a read straight after WriteAllTextInBackground could still find the old
  // text.
  if (BackgroundWriter* writer = BackgroundWriter::Current(); writer && path) writer->Wait(*path);
  return path;
}

constexpr std::string_view kTemporaryTail = ".XXXXXX";

// ".NAME.XXXXXX" with NAME a file name and the last six characters made up by mkstemp.
bool IsTemporaryName(std::string_view leaf) {
  // A dot, at least one character of the name and the seven of the tail make nine the shortest
  // length that passes.
  if (leaf.size() <= 1 + kTemporaryTail.size() || leaf.front() != '.') return false;
  const auto tail = leaf.substr(leaf.size() - kTemporaryTail.size());
  // The cast is needed because isalnum is undefined for a negative char.
  const auto madeUp = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
  // For ".save.json.aB3dE9" the tail is ".aB3dE9" and the name checked is "save.json".
  return tail.front() == '.' && std::all_of(tail.begin() + 1, tail.end(), madeUp) &&
         PersistentFiles::IsAllowedName(leaf.substr(1, leaf.size() - 1 - kTemporaryTail.size()));
}

bool WriteFully(int fd, std::string_view text) {
  while (!text.empty()) {
    // write may take only part of the text; the loop goes on with the rest.
    ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    // A result of zero counts as a failure, as retrying it could loop without end.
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
  // Refuses two dots anywhere, so "a..b" fails as well as "..".
  if (name.find("..") != std::string_view::npos) return false;
  // The length 3 is given because a plain literal would end at the NUL and leave it out of the
  // search.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool PersistentFiles::Exists(std::string_view name) {
  auto path = SettledPathOf(name);
  std::error_code error;
  return path && fs::is_regular_file(*path, error);
}

std::optional<std::string> PersistentFiles::ReadAllText(std::string_view name) {
  auto path = SettledPathOf(name);
  std::error_code error;
  if (!path || !fs::exists(*path, error)) return std::nullopt;
  if (!fs::is_regular_file(*path, error)) {
    Log::Error("persistent files: \"{}\" is not a file", name);
    return std::nullopt;
  }
  std::ifstream in(*path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // Only the input stream is tested: copying an empty file sets the fail bit of text, yet is a
  // valid read that gives "".
  if (!in || in.bad()) {
    Log::Error("persistent files: cannot read \"{}\"", name);
    return std::nullopt;
  }
  return std::move(text).str();
}

bool PersistentFiles::WriteAllText(std::string_view name, std::string_view text) {
  return WriteAllText(name, text, {});
}

bool PersistentFiles::WriteAllText(std::string_view name, std::string_view text,
                                   const std::function<bool()>& beforeRename) {
  auto path = PathOf(name);
  if (!path) return false;
  // Drops an older text still waiting for this path, which would otherwise replace the new one
  // later.
  if (BackgroundWriter* writer = BackgroundWriter::Current()) writer->Cancel(*path);
  const auto failure = WriteAtomically(*path, text, beforeRename);
  if (failure) Log::Error("persistent files: {}", *failure);
  return !failure;
}

bool PersistentFiles::WriteAllTextInBackground(std::string_view name, std::string text, BackgroundWriter::Seal seal) {
  BackgroundWriter* writer = BackgroundWriter::Current();
  if (!writer) {
    // With no writer the seal is applied here, so the file gets the same content either way.
    if (seal) seal(text);
    return WriteAllText(name, text);
  }
  auto path = PathOf(name);
  if (!path) return false;
  writer->Write(std::move(*path), std::move(text), seal);
  // True says the text was handed over, not that it is on disk; FinishWriting tells that.
  return true;
}

void PersistentFiles::DeleteInBackground(std::string_view name) {
  BackgroundWriter* writer = BackgroundWriter::Current();
  if (!writer) {
    Delete(name);
    return;
  }
  if (auto path = PathOf(name)) writer->Remove(std::move(*path));
}

bool PersistentFiles::FinishWriting(std::string_view name) {
  BackgroundWriter* writer = BackgroundWriter::Current();
  auto path = writer ? PathOf(name) : std::nullopt;
  return !path || writer->Wait(*path);
}

std::optional<std::string> PersistentFiles::WriteAtomically(const fs::path& path, std::string_view text,
                                                            const std::function<bool()>& beforeRename) {
  const std::string name = path.filename().string();
  // The temporary file sits in the target's own folder because rename cannot cross file systems.
  std::string temp = (path.parent_path() / ("." + name + std::string(kTemporaryTail))).string();
  // mkstemp writes the made-up characters into temp itself and creates the file for its owner
  // only; the rename carries those permissions to the target.
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return "cannot create a temporary file for \"" + name + "\": " + std::strerror(errno);
  // The data is flushed before the rename; otherwise a crash could leave the new name on a file
  // without its content.
  bool ok = WriteFully(fd, text) && ::fsync(fd) == 0;
  // close stands first in the expression so that it runs after a failed write too and the
  // descriptor is not leaked.
  ok = (::close(fd) == 0) && ok;
  // Each step runs only if the one before it succeeded, so rename replaces the old file as the
  // last act.
  ok = ok && (!beforeRename || beforeRename()) && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return "cannot write \"" + name + "\"; the previous file is kept";
  }
  SyncFolder(path.parent_path());
  return std::nullopt;
}

bool PersistentFiles::Delete(std::string_view name) {
  auto path = PathOf(name);
  if (!path) return false;
  if (BackgroundWriter* writer = BackgroundWriter::Current()) writer->Cancel(*path);
  std::error_code error;
  // Checked first because fs::remove would also delete an empty folder.
  if (fs::is_directory(*path, error)) {
    Log::Error("persistent files: \"{}\" is not a file", name);
    return false;
  }
  // A missing file gives false without an error, so it is not logged.
  bool removed = fs::remove(*path, error);
  if (error) Log::Error("persistent files: cannot delete \"{}\": {}", name, error.message());
  return removed;
}

int PersistentFiles::RemoveStaleTemporaryFiles() {
  std::error_code error;
  int removed = 0;
  for (fs::directory_iterator entry(DataFolder::Path(), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string leaf = entry->path().filename().string();
    // A separate code for each entry, so trouble with one does not end the walk.
    std::error_code kind;
    // is_regular_file follows links, so a link to a file has to be ruled out by itself.
    if (!IsTemporaryName(leaf) || !entry->is_regular_file(kind) || entry->is_symlink(kind)) continue;
    if (fs::remove(entry->path(), kind)) ++removed;
  }
  if (removed > 0)
    Log::Warning("persistent files: removed {} temporary files of writes that never finished", removed);
  return removed;
}

}  // namespace platform
