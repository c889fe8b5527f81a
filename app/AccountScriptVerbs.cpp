/*
 * Two script verbs that return nothing on success and a sentence naming the problem otherwise.
 * `type` acts at once on the field found at a scene path, while `settle` steps the runtime frame
 * by frame against the steady clock and watches the HTTP client's count of open requests.
 */
#include "AccountScriptVerbs.h"

#include <charconv>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/HttpClient.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Script.h"
#include "platform/ui/InputField.h"

namespace {

std::optional<std::string> Type(const std::string& args) {
  const auto space = args.find(' ');
  // Without a space the whole line is the path and the text is empty, so "type Canvas/Name"
  // empties that field.
  const std::string path = args.substr(0, space);
  const std::string text = space == std::string::npos ? std::string() : args.substr(space + 1);
  if (path.empty()) return std::string("type needs a path and a text");
  platform::SceneObject* object = platform::Runtime::Current().Find(path);
  if (!object) return "type " + path + ": no such object";
  auto* field = object->GetComponent<platform::ui::InputField>();
  if (!field) return "type " + path + ": not a text field";
  if (!object->activeInHierarchy() || !field->interactable()) return "type " + path + ": the field is not shown";
  field->SetText(text);
  field->EndEdit();
  return std::nullopt;
}

constexpr double kMaxSettleSeconds = 30;
constexpr double kFrameSeconds = 1.0 / 60.0;

std::optional<std::string> Settle(const std::string& args) {
  double seconds = -1;
  const auto [end, ec] = std::from_chars(args.data(), args.data() + args.size(), seconds);
  // The number must use up the whole argument, so "5s" is refused; the negated range test also
  // refuses nan.
  if (ec != std::errc() || end != args.data() + args.size() || !(seconds >= 0 && seconds <= kMaxSettleSeconds))
    return "settle: SECONDS must be a number from 0 to 30, got \"" + args + "\"";
  platform::Runtime& runtime = platform::Runtime::Current();
  auto& http = runtime.GetSystem<platform::HttpClient>();
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto least = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  // Counted from the start, not from the end of the asked time: "settle 20" leaves open requests
  // 10 s more.
  const auto most = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kMaxSettleSeconds));
  auto next = start;
  while (Clock::now() < least || http.inFlight() > 0) {
    if (Clock::now() >= most) return std::string("settle: the backend still has requests out after 30 s");
    // Each deadline follows from the last one, so late wake-ups do not add up.
    next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    std::this_thread::sleep_until(next);
    runtime.Step(kFrameSeconds);
  }
  return std::nullopt;
}

}  // namespace

void AddAccountVerbs(platform::Script& script) {
  script.AddVerb("type", Type);
  script.AddVerb("settle", Settle);
}
