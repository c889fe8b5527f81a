#pragma once
// The game's named analytics events, each sent at once to the platform's analytics facility with
// its parameters as texts, in the order of the event's table; match values are read from the match
// controller at the moment of the call. Made on first use and kept across scene loads.
#include <string>
#include <string_view>

#include "platform/AnalyticsService.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class AnalyticsController : public platform::Component, public platform::SingleInstance<AnalyticsController> {
 public:
  // The live controller, made when there is none; nullptr without a runtime.
  static AnalyticsController* GetInstance();
  static AnalyticsController* analyticsController() { return GetInstance(); }

  // "StartGame", sent when the controller starts.
  void StartGame();
  // Events without parameters.
  void BestEleven();
  void PauseRematch();
  void MatchCompleteRematch();
  void PauseHome();
  void MatchCompleteHome();
  // Events of one pair, the key being the event's name.
  void QuickMatchRematch(const std::string& eventName);
  void QuickMatchHome(const std::string& eventName);
  void MainMenuItem(const std::string& eventType);
  // "TeamSelection" with "TeamName".
  void TeamSelected(const std::string& teamName);
  // "MatchMode" with the match type as "ModeName".
  void GameMode();
  // "MatchStarted": mode, overs, difficulty, stadium, day time and both teams.
  void MatchStarted();
  // "MatchEnded" with the mode, overs, stadium, day time and both teams.
  void MatchEnded();
  // "MatchEnded" too, with the mode, overs, innings under way and the player-batting value.
  void MatchQuit();
  // "Locker Room" with the one pair itemGroup: item.
  void ItemBought(const std::string& itemGroup, const std::string& item);
  // "InApp Purshases" with the one pair itemGroup: item.
  void InAppBought(const std::string& itemGroup, const std::string& item);
  // "RegistrationAction" with "RegistrationAction": "SignUp", "SignIn" or "LogOut".
  void RegistrationActionAnalytics(const std::string& action);
  // "RateUS": the two arguments are the keys, the match type and the total overs their values.
  void OnRating(const std::string& placement, const std::string& stars);

 protected:
  void OnCreate() override { ClaimKeptInstance(); }
  void OnStart() override { StartGame(); }

 private:
  platform::AnalyticsResult Send(std::string name, platform::AnalyticsService::Parameters parameters = {});
  // An event without parameters, whose result goes to the diagnostic log.
  void SendLogged(std::string_view name);
};
