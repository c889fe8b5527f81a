#pragma once
// Whole-text files in the data folder, by plain file name. Writes are atomic: a crash or failure
// leaves the previous file whole. A name with '/', '\\', a NUL, "..", or that is "." or empty is
// refused: an error is logged, the call fails and nothing is touched. So is a symbolic link that
// leads out of the data folder: it reads as missing and is neither written through nor deleted.
// Writes handed to the BackgroundWriter come first: a read, a delete or FinishWriting of a file
// waits for its write to end (a delete cancels one that has not begun).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/BackgroundWriter.h"

namespace platform {

class PersistentFiles {
 public:
  static bool Exists(std::string_view name);
  // Nothing when the file is missing (not logged) or cannot be read (logged).
  static std::optional<std::string> ReadAllText(std::string_view name);
  // Writes a temporary file in the same folder, flushes it to disk, then renames it over `name`.
  static bool WriteAllText(std::string_view name, std::string_view text);
  // The same, with `beforeRename` run once the temporary file is on disk; returning false abandons
  // the write as a crash at that point would (the temporary file is removed).
  static bool WriteAllText(std::string_view name, std::string_view text,
                           const std::function<bool()>& beforeRename);
  // WriteAllText on the BackgroundWriter's thread when there is one, `seal` applied to the text
  // there first: the call only hands the text over. False (logged) for a refused name; a failed
  // write is logged when it ends.
  static bool WriteAllTextInBackground(std::string_view name, std::string text,
                                       BackgroundWriter::Seal seal = nullptr);
  // Delete on that thread, after what runs for the file; a write of it still waiting is dropped.
  static void DeleteInBackground(std::string_view name);
  // Waits for the file's background jobs; whether the last one succeeded (true when none was asked).
  static bool FinishWriting(std::string_view name);
  // The write itself to a resolved path, on any thread: it logs nothing and gives the reason it
  // failed.
  static std::optional<std::string> WriteAtomically(const std::filesystem::path& path, std::string_view text,
                                                    const std::function<bool()>& beforeRename = {});
  // True when a file was deleted; false when it was missing, refused or could not be deleted.
  static bool Delete(std::string_view name);

  static bool IsAllowedName(std::string_view name);
  // Removes the temporary files that writes cut short by a crash left in the data folder; how many.
  // Only for a start-up, before anything writes.
  static int RemoveStaleTemporaryFiles();
};

}  // namespace platform
