#pragma once
// The screen fade: an overlay that turns the whole screen from clear to a colour over some seconds
// after a delay, in game time (scaled; it holds still at time scale 0), then removes itself and
// runs its continuation once. The overlay is a root object "ScreenFade" of the current scene, so a
// scene load drops a fade that has not finished, and its continuation never runs.
// A new fade while one runs replaces it: the new delay and duration count from the new call, the
// screen starts clear again, and the replaced fade's continuation never runs.
#include <functional>
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

namespace platform {

class ScreenFade : public Component, public SingleInstance<ScreenFade> {
 public:
  // Starts a fade on the live runtime; negative times count as 0.
  static ScreenFade& FadeTo(Color color, float seconds, float delay, std::function<void()> then = {});
  // The running fade, or nullptr.
  static ScreenFade* Current() { return Get(); }
  static bool Active() { return Get() != nullptr; }

  // How far the overlay has turned opaque, 0 (clear, also during the delay) to 1.
  float alpha() const;
  // The overlay's colour now: the target with its opacity scaled by alpha().
  Color color() const;
  Color targetColor() const { return target_; }

  std::string Describe() const override;

 protected:
  void OnFrame() override;

 private:
  void Restart(Color color, float seconds, float delay, std::function<void()> then);

  Color target_ = Color::Black();
  double start_ = 0;
  float seconds_ = 0, delay_ = 0;
  std::function<void()> then_;
};

}  // namespace platform
