#include "PaceScriptVerbs.h"

#include <optional>
#include <string>

#include "WallClockPace.h"
#include "platform/Runtime.h"
#include "platform/Script.h"

namespace {

std::optional<std::string> SetPace(const std::string& args) {
  if (args != "on" && args != "off") return "realtime needs: on|off, got \"" + args + "\"";
  platform::Runtime::Current().GetSystem<WallClockPace>().SetOn(args == "on");
  return std::nullopt;
}

}  // namespace

void AddPaceVerbs(platform::Script& script) { script.AddVerb("realtime", SetPace); }
