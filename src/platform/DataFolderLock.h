#pragma once
// One game at a time on a data folder: an exclusive lock on the folder's "cricket.lock", held for
// as long as the object lives. The kernel drops it when the process ends however it ends, so a
// killed game leaves no stale lock; the file itself stays and only says which process held it.
#include <filesystem>
#include <string>

namespace platform {

class DataFolderLock {
 public:
  enum class Outcome { Held, InUse, Failed };

  // Tries once, without waiting.
  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  Outcome outcome() const { return outcome_; }
  // Why it is not held: "in use by process 1234", or the system's reason for a failure.
  const std::string& problem() const { return problem_; }

  static constexpr const char* kFileName = "cricket.lock";

 private:
  int fd_ = -1;
  Outcome outcome_ = Outcome::Failed;
  std::string problem_;
};

}  // namespace platform
