#include "platform/ui/UiScriptVerbs.h"

#include "platform/Runtime.h"
#include "platform/ui/Click.h"

namespace platform::ui {
namespace {

std::optional<std::string> ClickVerb(const std::string& path) {
  if (path.empty()) return std::string("click needs a path");
  if (auto reason = TryClick(path)) return "click " + path + ": " + *reason;
  return std::nullopt;
}

}  // namespace

void AddUiVerbs(Script& script) {
  script.AddVerb("click", ClickVerb);
  script.AddVerb("click-if-shown", [](const std::string& path) -> std::optional<std::string> {
    const SceneObject* object = path.empty() ? nullptr : Runtime::Current().Find(path);
    if (path.empty() || (object && object->activeInHierarchy())) return ClickVerb(path);
    return std::nullopt;
  });
}

}  // namespace platform::ui
