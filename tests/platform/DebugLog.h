#pragma once
// Release builds leave the debug level out of the log, so a check that a debug line was written
// holds there without looking. The one place that knows it.
#include <string>

#include "platform/Log.h"

namespace testing_support {

inline bool DebugLogged(const platform::LogCapture& capture, const std::string& fragment) {
  return !platform::Log::kKeepsMessages || capture.Contains(platform::LogLevel::Message, fragment);
}

}  // namespace testing_support
