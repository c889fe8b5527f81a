/*
 * Registers the verbs with a script. A handler returns nothing on success and a reason on failure.
 * Both click verbs end in ClickVerb, while layout-check keeps its typeface between runs and writes
 * its findings to the given stream.
 */
#include "platform/ui/UiScriptVerbs.h"

#include <array>
#include <memory>

#include "platform/Runtime.h"
#include "platform/ui/Click.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/Typeface.h"

namespace platform::ui {
namespace {

std::optional<std::string> ClickVerb(const std::string& path) {
  if (path.empty()) return std::string("click needs a path");
  if (auto reason = TryClick(path)) return "click " + path + ": " + *reason;
  return std::nullopt;
}

constexpr std::array<glm::vec2, 2> kCheckedScreens{{{1280, 720}, {1920, 1080}}};

}  // namespace

// The layout-check handler holds `out` by reference, so the stream must outlive the handler's last
// run.
void AddUiVerbs(Script& script, std::ostream& out) {
  script.AddVerb("click", ClickVerb);
  script.AddVerb("click-if-shown", [](const std::string& path) -> std::optional<std::string> {
    const SceneObject* object = path.empty() ? nullptr : Runtime::Current().Find(path);
    // An empty path goes on to ClickVerb to be reported as an error, and a shown widget that
    // refuses the tap still fails.
    if (path.empty() || (object && object->activeInHierarchy())) return ClickVerb(path);
    return std::nullopt;
  });
  // The faces are built once, on the first check.
  script.AddVerb("layout-check", [&out, typeface = std::shared_ptr<Typeface>()](const std::string& args) mutable
                 -> std::optional<std::string> {
    if (!args.empty()) return "layout-check takes no arguments, got \"" + args + "\"";
    if (!typeface) typeface = std::make_shared<Typeface>();
    const LayoutCheck::Report report = LayoutCheck::Run(Runtime::Current(), *typeface, kCheckedScreens);
    // The details go to the stream; the returned reason carries only their number.
    for (const std::string& fault : report.faults) out << "layout-check: " << fault << '\n';
    if (report.faults.empty()) {
      out << "layout-check: ok (" << report.widgets << " widgets)\n";
      return std::nullopt;
    }
    return "layout-check: " + std::to_string(report.faults.size()) + " faults";
  });
}

}  // namespace platform::ui
