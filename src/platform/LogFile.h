#pragma once
// Appends the warnings and errors logged while it lives to a file (created 0600, never through a
// symbolic link), one line each with the UTC time and the level. The debug level stays out.
#include <filesystem>

#include "platform/Log.h"

namespace platform {

class LogFile final : public LogSink {
 public:
  // When the file cannot be opened the reason is logged as an error and opened() is false.
  explicit LogFile(const std::filesystem::path& file);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  bool opened() const { return fd_ >= 0; }
  void Record(LogLevel level, const std::string& text) override;

 private:
  int fd_ = -1;
};

}  // namespace platform
