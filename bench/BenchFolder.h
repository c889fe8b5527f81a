#pragma once
// A fresh data folder under the system's temporary folder for one benchmark, with no secure key
// from the environment; the preference store is closed and the folder removed at the end.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/DataFolder.h"
#include "platform/PrefsStore.h"

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cricket-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    ::unsetenv("CRICKET_SECURE_KEY");
    platform::DataFolder::SetPath(path_);
  }
  ~BenchFolder() {
    platform::PrefsStore::Instance().Close();
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  BenchFolder(const BenchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  BenchFolder& operator=(const BenchFolder&) = delete;

 private:
  std::filesystem::path path_;
};
