/*
 * Reads the clock, splits it into UTC fields with the reentrant gmtime_r and formats them into a
 * stack buffer.
 */
#include "platform/UtcTime.h"

#include <ctime>

namespace platform {

std::string UtcTime::Now(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  char text[64] = "";
  if (::gmtime_r(&now, &parts) != nullptr) std::strftime(text, sizeof text, format, &parts);
  return text;
}

}  // namespace platform
