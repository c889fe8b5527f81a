#pragma once
// The game's named analytics events, each sent at once to the platform's analytics facility with
// its parameters as texts. Made on first use and kept across scene loads.
#include <string>

#include "platform/AnalyticsService.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class AnalyticsController : public platform::Component, public platform::SingleInstance<AnalyticsController> {
 public:
  // The live controller, made when there is none; nullptr without a runtime.
  static AnalyticsController* GetInstance();
  static AnalyticsController* analyticsController() { return GetInstance(); }

  // "MatchEnded" with the mode, overs, stadium, day time and both teams.
  void MatchEnded();
  // "MatchEnded" too, with the mode, overs, innings under way and the player-batting value.
  void MatchQuit();

 protected:
  void OnCreate() override { ClaimKeptInstance(); }

 private:
  void Send(std::string name, platform::AnalyticsService::Parameters parameters);
};
