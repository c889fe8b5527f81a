#pragma once
// The splash clip's timeline: its events call the start-up component's methods by name at their
// moments (the two sounds, then the menu at the clip's end).
#include "platform/Component.h"
#include "platform/Routine.h"

class SplashClip : public platform::Component {
 public:
  static constexpr double kMovingAt = 0.1;
  static constexpr double kScalingAt = 0.7;
  static constexpr double kLength = 1.8;

 protected:
  void OnStart() override { StartRoutine(Play()); }

 private:
  platform::Routine Play();
  // The component on this object that takes the clip's events.
  void Event(const char* method);
};
