/*
 * Logs every failure but stores only the first, since later ones are often just its consequences.
 */
#include "platform/FatalError.h"

namespace platform {
namespace {

std::optional<std::string>& Stored() {
  static std::optional<std::string> first;
  return first;
}

}  // namespace

const std::optional<std::string>& FatalError::First() {
  return Stored();
}

void FatalError::Keep(std::string reason) {
  Log::Emit(LogLevel::Error, reason);
  if (!Stored()) Stored() = std::move(reason);
}

}  // namespace platform
