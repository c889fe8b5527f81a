#pragma once
// The wall-clock time in UTC as text, for log lines and the names of files set aside.
#include <string>

namespace platform {

class UtcTime {
 public:
  // Now, written by strftime's `format`; empty if the clock cannot be read.
  static std::string Now(const char* format);
};

}  // namespace platform
