#include "platform/ui/UiScriptVerbs.h"

#include "platform/ui/Click.h"

namespace platform::ui {

void AddUiVerbs(Script& script) {
  script.AddVerb("click", [](const std::string& path) -> std::optional<std::string> {
    if (path.empty()) return std::string("click needs a path");
    if (auto reason = TryClick(path)) return "click " + path + ": " + *reason;
    return std::nullopt;
  });
}

}  // namespace platform::ui
