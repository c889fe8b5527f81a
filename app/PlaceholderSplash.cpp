/*
 * Registers a scene that prints the team strengths when it starts and swaps one child object for
 * another a second later.
 */
#include "PlaceholderSplash.h"

#include <iostream>

#include "data/RosterReport.h"
#include "platform/Runtime.h"

namespace {

class SplashTimer : public platform::Component {
 protected:
  void OnStart() override {
    RosterReport::PrintTeamStrengths(std::cout);
    StartRoutine(ShowReady());
  }

 private:
  platform::Routine ShowReady() {
    // Control goes back to the runtime here, so frames go on during the wait.
    co_await platform::Wait::Seconds(1.0);
    // Find goes by name, so these names must match the children made in RegisterPlaceholderSplash.
    object().Find("Logo")->SetActive(false);
    object().Find("Ready")->SetActive(true);
  }
};

}  // namespace

void RegisterPlaceholderSplash(platform::Runtime& runtime) {
  runtime.registry().AddScene("Splash", [](platform::Runtime& rt) {
    platform::SceneObject& splash = rt.CreateObject("Splash");
    splash.CreateChild("Logo");
    splash.CreateChild("Ready").SetActive(false);
    splash.AddComponent<SplashTimer>();
  });
}
