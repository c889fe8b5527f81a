/*
 * Passes one link to the shared deep-link handler; an empty argument or one with a space or tab is
 * refused before anything opens.
 */
#include "LinkScriptVerbs.h"

#include <optional>
#include <string>

#include "platform/DeepLinks.h"
#include "platform/Script.h"

namespace {

std::optional<std::string> OpenLink(const std::string& args) {
  if (args.empty() || args.find_first_of(" \t") != std::string::npos)
    return "link: expected one link without blanks, got \"" + args + "\"";
  platform::DeepLinks::Get().Open(args);
  return std::nullopt;
}

}  // namespace

void AddLinkVerbs(platform::Script& script) {
  script.AddVerb("link", OpenLink);
}
