/*
 * Adds the script verb that stops the VR bowling desk's moving power bar at a given fill.
 */
#include "VRBowlScriptVerbs.h"

#include <charconv>
#include <optional>
#include <string>

#include "multiplayer/VR_GamePlayManager.h"
#include "platform/Script.h"

namespace {

std::optional<std::string> Power(const std::string& args) {
  float fill = -1;
  const auto [end, error] = std::from_chars(args.data(), args.data() + args.size(), fill);
  // The range test is negated so that "nan", which from_chars accepts, is refused too; 0 and 1
  // themselves pass.
  if (error != std::errc() || end != args.data() + args.size() || !(fill >= 0 && fill <= 1))
    return "power needs a fill from 0 to 1, got \"" + args + "\"";
  VR_GamePlayManager* desk = VR_GamePlayManager::Instance();
  if (!desk || !desk->powerBarAnim) return std::string("power: no power bar is moving");
  desk->StopPowerBarAt(fill);
  return std::nullopt;
}

}  // namespace

void AddVRBowlVerbs(platform::Script& script) { script.AddVerb("power", Power); }
