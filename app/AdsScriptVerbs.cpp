#include "AdsScriptVerbs.h"

#include <optional>
#include <string>

#include "economy/AdsManagerQW.h"
#include "platform/AdService.h"
#include "platform/Runtime.h"
#include "platform/Script.h"

namespace {

std::optional<std::string> SetAds(const std::string& args) {
  const auto space = args.find(' ');
  if (space == std::string::npos) return "ads: expected a setting and its value, got \"" + args + "\"";
  auto& service = platform::Runtime::Current().GetSystem<platform::AdService>();
  if (auto refused = platform::AdService::Apply(service.settings(), args.substr(0, space), args.substr(space + 1)))
    return "ads: " + *refused;
  // Adnova's units are loaded once by the game; with a new fill they are asked for again.
  if (args.starts_with("fill "))
    if (AdsManagerQW* manager = AdsManagerQW::Instance()) manager->RequestAll();
  return std::nullopt;
}

}  // namespace

void AddAdsVerbs(platform::Script& script) { script.AddVerb("ads", SetAds); }
