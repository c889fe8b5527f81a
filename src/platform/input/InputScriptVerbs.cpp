/*
 * Plays script commands as pointer and key input, stepping the live runtime so that what was
 * injected takes effect. A verb checks its argument text first, then injects through Input, whose
 * events wait for the start of a frame. The returned Outcome is empty on success and otherwise
 * holds the reason for the failure. Points keep the script's top-left form for the bounds check
 * and its message, and are flipped only afterwards.
 */
#include "platform/input/InputScriptVerbs.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/Script.h"
#include "platform/input/Input.h"
#include "platform/ui/HitTest.h"

namespace platform {
namespace {

using Outcome = std::optional<std::string>;

// Exactly count finite numbers separated by blanks, or nothing.
std::optional<std::vector<float>> ParseNumbers(const std::string& args, std::size_t count) {
  std::istringstream words(args);
  std::vector<float> numbers;
  for (std::string word; words >> word;) {
    float value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12px" is refused; from_chars accepts "inf" and "nan",
    // which the last test turns away.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    numbers.push_back(value);
  }
  if (numbers.size() != count) return std::nullopt;
  return numbers;
}

// A script's point is from the top-left, y down, as a window's; the input's is y up.
glm::vec2 FromTop(const Input& input, glm::vec2 p) {
  return {p.x, static_cast<float>(input.screenHeight()) - p.y};
}

Outcome OffScreen(const std::string& verb, const Input& input, glm::vec2 p) {
  // The right and bottom edges are exclusive: at width 1920, x 1919.5 passes and 1920 does not.
  if (p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(input.screenWidth()) &&
      p.y < static_cast<float>(input.screenHeight()))
    return std::nullopt;
  std::ostringstream reason;
  reason << verb << ": (" << p.x << ", " << p.y << ") is off the " << input.screenWidth() << 'x'
         << input.screenHeight() << " screen";
  return reason.str();
}

Outcome Tap(const std::string& args) {
  const auto numbers = ParseNumbers(args, 2);
  if (!numbers) return "tap needs X Y in pixels, got \"" + args + "\"";
  Runtime& runtime = Runtime::Current();
  Input& input = runtime.GetSystem<Input>();
  const glm::vec2 given((*numbers)[0], (*numbers)[1]);
  if (auto off = OffScreen("tap", input, given)) return off;
  const glm::vec2 point = FromTop(input, given);
  // A widget under the point takes the tap, as a window's click does; the frames run all the same.
  const glm::vec2 screen(static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight()));
  const bool taken = ui::HitTest::Tap(runtime, point, screen);
  if (!taken) input.PressPointer(point);
  // The press reads as down in this step and only as held in the second; the release reads as up
  // in the third.
  runtime.Step();
  runtime.Step();
  if (!taken) input.ReleasePointer(point);
  runtime.Step();
  return std::nullopt;
}

Outcome Swipe(const std::string& args) {
  const auto numbers = ParseNumbers(args, 5);
  if (!numbers) return "swipe needs X1 Y1 X2 Y2 SECONDS, got \"" + args + "\"";
  Runtime& runtime = Runtime::Current();
  Input& input = runtime.GetSystem<Input>();
  glm::vec2 from((*numbers)[0], (*numbers)[1]), to((*numbers)[2], (*numbers)[3]);
  // ParseNumbers only showed the duration to be a finite number; its range is for the script's own
  // parser, which takes the word as text.
  const std::string secondsWord = args.substr(args.find_last_of(" \t") + 1);
  const auto parsedSeconds = Script::ParseSeconds(secondsWord);
  if (!parsedSeconds) return Script::SecondsRefused("swipe: the duration", secondsWord);
  const double seconds = *parsedSeconds;
  if (auto off = OffScreen("swipe", input, from)) return off;
  if (auto off = OffScreen("swipe", input, to)) return off;
  from = FromTop(input, from);
  to = FromTop(input, to);

  input.PressPointer(from);
  runtime.Step();
  // Taken after the press frame, so that frame does not count towards the duration.
  const double start = runtime.realTime();
  const double frame = runtime.unscaledDeltaTime();
  if (frame <= 0) return std::string("swipe: the runtime's frames take no time");
  for (;;) {
    // Where the pointer is at the end of the coming frame.
    const double elapsed = runtime.realTime() - start + frame;
    // With frames of 0.25 s and a duration of 1, moves go out for 0.25, 0.5 and 0.75, then the
    // release takes the frame that reaches 1. The margin absorbs rounding in summed frame times,
    // which could otherwise add a move just short of the end.
    if (elapsed + 1e-9 >= seconds) break;
    input.MovePointer(from + (to - from) * static_cast<float>(elapsed / seconds));
    runtime.Step();
  }
  input.ReleasePointer(to);
  runtime.Step();
  return std::nullopt;
}

Outcome Key(const std::string& args) {
  if (args.empty() || args.find_first_of(" \t") != std::string::npos)
    return "key needs one key name, got \"" + args + "\"";
  if (!Input::KnownKey(args)) return "key: no key is named \"" + args + "\"";
  Runtime& runtime = Runtime::Current();
  Input& input = runtime.GetSystem<Input>();
  input.PressKey(args);
  runtime.Step();
  input.ReleaseKey(args);
  runtime.Step();
  return std::nullopt;
}

}  // namespace

void AddInputVerbs(Script& script) {
  script.AddVerb("tap", Tap);
  script.AddVerb("swipe", Swipe);
  script.AddVerb("key", Key);
}

}  // namespace platform
