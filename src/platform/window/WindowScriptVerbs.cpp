#include "platform/window/WindowScriptVerbs.h"

#include "platform/Runtime.h"
#include "platform/Script.h"
#include "platform/input/Input.h"
#include "platform/ui/WidgetLayout.h"

namespace platform::window {

void AddWindowVerbs(Script& script, std::ostream& out, TakeScreenshot take) {
  script.AddVerb("screenshot", [take = std::move(take)](const std::string& args) -> std::optional<std::string> {
    if (args.empty()) return std::string("screenshot needs a file name");
    if (auto failure = take(args)) return "screenshot: " + *failure;
    return std::nullopt;
  });
  script.AddVerb("rect", [&out](const std::string& args) -> std::optional<std::string> {
    if (args.empty()) return std::string("rect needs a path");
    const Runtime& runtime = Runtime::Current();
    const Input& input = Runtime::Current().GetSystem<Input>();
    const glm::vec2 screen(static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight()));
    const auto rect = ui::WidgetLayout::RectOf(runtime, args, screen);
    if (!rect) return "rect: \"" + args + "\" is not shown on a canvas";
    out << args << ' ' << rect->min.x << ' ' << screen.y - rect->max.y << ' ' << rect->size().x << ' '
        << rect->size().y << '\n';
    return std::nullopt;
  });
}

}  // namespace platform::window
