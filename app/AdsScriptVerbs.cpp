#include "AdsScriptVerbs.h"

#include <optional>
#include <string>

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
  return std::nullopt;
}

}  // namespace

void AddAdsVerbs(platform::Script& script) { script.AddVerb("ads", SetAds); }
