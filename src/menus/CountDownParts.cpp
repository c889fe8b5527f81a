#include "menus/CountDownParts.h"

#include <fmt/format.h>

CountDownParts CountDownParts::Of(std::chrono::system_clock::duration span) {
  // Truncated toward zero, so every part takes the span's sign.
  const auto whole = std::chrono::duration_cast<std::chrono::seconds>(span).count();
  return {whole / 86400, whole / 3600 % 24, whole / 60 % 60, whole % 60};
}

std::string CountDownParts::TwoDigits(std::int64_t part) {
  return part < 0 ? fmt::format("-{:02}", -part) : fmt::format("{:02}", part);
}
