/*
 * The verb parses its whole argument as a local date and time and sets the shared clock only when
 * that succeeds; a refused line leaves the clock alone.
 */
#include "ClockScriptVerbs.h"

#include <optional>
#include <string>

#include "platform/LocalClock.h"
#include "platform/Script.h"

namespace {

std::optional<std::string> SetClock(const std::string& args) {
  const auto at = platform::LocalTime::Parse(args);
  if (!at) return "clock: expected a local date and time YYYY-MM-DD HH:MM of the calendar, got \"" + args + "\"";
  platform::LocalClock::Get().Set(*at);
  return std::nullopt;
}

}  // namespace

void AddClockVerbs(platform::Script& script) { script.AddVerb("clock", SetClock); }
