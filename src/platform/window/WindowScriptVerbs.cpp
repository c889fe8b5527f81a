/*
 * Registers three script commands that capture or measure the drawn game. Each handler answers
 * with an error text, or with nothing when it succeeded, and the two measuring ones write one line
 * to the shared output stream. That stream is captured by reference, so it has to outlive the
 * handlers.
 */
#include "platform/window/WindowScriptVerbs.h"

#include <cmath>
#include <sstream>

#include "platform/Runtime.h"
#include "platform/Script.h"
#include "platform/input/Input.h"
#include "platform/ui/WidgetLayout.h"
#include "platform/window/SceneDrawer.h"

namespace platform::window {
namespace {

glm::vec2 ScreenSize() {
  const Input& input = Runtime::Current().GetSystem<Input>();
  return {static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())};
}

// Exactly three finite numbers pass: "1 2 3" is a point, while "1 2" and "1 2 3 4" give nothing.
// One isfinite on the sum is enough, since an infinity or NaN in a coordinate carries through.
std::optional<glm::vec3> ParsePoint(const std::string& args) {
  std::istringstream words(args);
  glm::vec3 point;
  std::string rest;
  if (!(words >> point.x >> point.y >> point.z) || (words >> rest) || !std::isfinite(point.x + point.y + point.z))
    return std::nullopt;
  return point;
}

}  // namespace

void AddWindowVerbs(Script& script, std::ostream& out, TakeScreenshot take) {
  script.AddVerb("screenshot", [take = std::move(take)](const std::string& args) -> std::optional<std::string> {
    if (args.empty()) return std::string("screenshot needs a file name");
    if (auto failure = take(args)) return "screenshot: " + *failure;
    return std::nullopt;
  });
  script.AddVerb("rect", [&out](const std::string& args) -> std::optional<std::string> {
    if (args.empty()) return std::string("rect needs a path");
    const glm::vec2 screen = ScreenSize();
    const auto rect = ui::WidgetLayout::RectOf(Runtime::Current(), args, screen);
    if (!rect) return "rect: \"" + args + "\" is not shown on a canvas";
    // The rect's y grows upwards and the printed y downwards: on a screen 720 high, a top edge at
    // max.y 700 prints as 20.
    out << args << ' ' << rect->min.x << ' ' << screen.y - rect->max.y << ' ' << rect->size().x << ' '
        << rect->size().y << '\n';
    return std::nullopt;
  });
  script.AddVerb("project", [&out](const std::string& args) -> std::optional<std::string> {
    const auto point = ParsePoint(args);
    if (!point) return "project needs X Y Z in metres, got \"" + args + "\"";
    out << point->x << ' ' << point->y << ' ' << point->z;
    if (const auto seen = SceneDrawer::Project(Runtime::Current(), *point, glm::ivec2(ScreenSize())))
      out << ' ' << seen->x << ' ' << seen->y << '\n';
    else
      out << " unseen\n";
    return std::nullopt;
  });
}

}  // namespace platform::window
