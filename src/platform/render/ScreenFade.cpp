/*
 * Runs one fade at a time and derives its opacity from the runtime's clock instead of adding up
 * steps. FadeTo reuses the running instance or creates one, Restart stamps the start time, and
 * OnFrame ends the fade once delay and duration have passed.
 */
#include "platform/render/ScreenFade.h"

#include <algorithm>
#include <cmath>
#include <spdlog/fmt/fmt.h>

#include "platform/Runtime.h"

namespace platform {
namespace {
// Sums of frame times drift; a due time this close counts as reached.
constexpr double kEpsilon = 1e-9;
}  // namespace

ScreenFade& ScreenFade::FadeTo(Color color, float seconds, float delay, std::function<void()> then) {
  ScreenFade* fade = Get();
  if (!fade) {
    fade = &Runtime::Current().CreateObject("ScreenFade").AddComponent<ScreenFade>();
    fade->ClaimInstance();
  }
  fade->Restart(color, seconds, delay, std::move(then));
  return *fade;
}

void ScreenFade::Restart(Color color, float seconds, float delay, std::function<void()> then) {
  target_ = color;
  start_ = runtime().time();
  seconds_ = std::max(0.0f, seconds);
  delay_ = std::max(0.0f, delay);
  then_ = std::move(then);
}

// With a delay of 1 and a duration of 2, a call 2 seconds after the start gives (2 - 1) / 2 = 0.5.
float ScreenFade::alpha() const {
  const double into = runtime().time() - start_ - delay_;
  if (into + kEpsilon < 0) return 0.0f;
  // Avoids dividing by zero: a fade without duration is opaque as soon as its delay is over.
  if (seconds_ <= 0) return 1.0f;
  return static_cast<float>(std::clamp(into / seconds_, 0.0, 1.0));
}

Color ScreenFade::color() const {
  Color now = target_;
  now.a = static_cast<std::uint8_t>(std::lround(target_.a * alpha()));
  return now;
}

std::string ScreenFade::Describe() const { return fmt::format("screen fade {:.2f}", alpha()); }

void ScreenFade::OnFrame() {
  if (runtime().time() + kEpsilon < start_ + delay_ + seconds_) return;
  // The overlay goes first, so a continuation may start the next fade.
  const std::function<void()> then = std::move(then_);
  // The continuation sits in a local by now because then_ belongs to the object destroyed here.
  runtime().Destroy(object());
  if (then) then();
}

}  // namespace platform
