/*
 * Waits out the clip's moments and calls each event on the sibling components that have a method
 * of that name.
 */
#include "menus/SplashClip.h"

#include "platform/SceneObject.h"

void SplashClip::Event(const char* method) {
  for (const auto& component : object().components())
    if (component.get() != this && component->HasMethod(method)) component->CallMethod(method);
}

platform::Routine SplashClip::Play() {
  co_await platform::Wait::Seconds(kMovingAt);
  Event("PlayAudioMovingAudio");
  co_await platform::Wait::Seconds(kScalingAt - kMovingAt);
  Event("PlayAudioScalingAudio");
  // The waits add up: 0.1, 0.6 and 1.1 make 1.8.
  co_await platform::Wait::Seconds(kLength - kScalingAt);
  Event("LoadMianMenu");
}
