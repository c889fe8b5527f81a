/*
 * Switches the runtime's WallClockPace on or off or sets its speed, a setting that stays in force
 * after the verb returns.
 */
#include "PaceScriptVerbs.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "WallClockPace.h"
#include "platform/Runtime.h"
#include "platform/Script.h"

namespace {

std::optional<std::string> SetPace(const std::string& args) {
  WallClockPace& pace = platform::Runtime::Current().GetSystem<WallClockPace>();
  constexpr std::string_view kSpeed = "speed ";
  if (args.rfind(kSpeed, 0) == 0) {
    const std::string_view word = std::string_view(args).substr(kSpeed.size());
    double speed = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), speed);
    // The whole word must be used up, so "2x" is refused though from_chars reads a 2 from it.
    // SetSpeed comes last in the test, so the pace is unchanged when the text does not parse.
    if (error != std::errc() || end != word.data() + word.size() || !pace.SetSpeed(speed))
      return "realtime speed needs a number above 0, got \"" + args + "\"";
    return std::nullopt;
  }
  if (args != "on" && args != "off") return "realtime needs: on|off|speed F, got \"" + args + "\"";
  pace.SetOn(args == "on");
  return std::nullopt;
}

}  // namespace

void AddPaceVerbs(platform::Script& script) {
  script.AddVerb("realtime", SetPace);
}
