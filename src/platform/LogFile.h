#pragma once
// Appends the warnings and errors logged while it lives to a file (created 0600, never through a
// symbolic link), one line each with the UTC time and the level. The debug level stays out. A
// file that reaches kMaxBytes becomes the one old file (the name with ".1") and a new one begins.
#include <cstddef>
#include <filesystem>

#include "platform/Log.h"

namespace platform {

class LogFile final : public LogSink {
 public:
  // When the file cannot be opened the reason is logged as an error and opened() is false.
  static constexpr std::size_t kMaxBytes = std::size_t{4} << 20;

  explicit LogFile(const std::filesystem::path& file);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  bool opened() const { return attached_; }
  void Record(LogLevel level, const std::string& text) override;

 private:
  // The descriptor of the file opened for appending, or -1 with the reason logged.
  static int Open(const std::filesystem::path& file, std::size_t& size);
  void Rotate();

  std::filesystem::path file_;
  std::size_t size_ = 0;
  int fd_ = -1;
  bool attached_ = false;
};

}  // namespace platform
