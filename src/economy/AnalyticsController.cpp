/*
 * Turns moments of the game into named events, each a list of key and text pairs handed through
 * Send to the runtime's analytics service. The match events read the match controller when they
 * are called, so they describe the match as it stands at that moment, and the small helpers above
 * them turn its enumerations and teams into the texts sent. GameMode, MatchStarted, MatchEnded and
 * MatchQuit send nothing without a match controller, while OnRating falls back to placeholder
 * values. The events without parameters go through SendLogged, which also writes the service's
 * result to the log.
 */
#include "economy/AnalyticsController.h"

#include <array>
#include <string_view>
#include <utility>

#include "data/CurrentMatchTeam.h"
#include "match/MatchController.h"
#include "match/Stadium.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"

namespace {

// The value's name in the enumeration's declaration order, else its number.
template <class E, std::size_t N>
std::string Named(const std::array<std::string_view, N>& names, E value) {
  // The conversion to an unsigned index turns a negative value into a huge one, so a single
  // comparison catches both ends. With four names, 2 gives the third name, 4 gives "4" and -1
  // gives "-1". The names must follow an enumeration that counts from 0 without gaps.
  const auto i = static_cast<std::size_t>(value);
  return i < names.size() ? std::string(names[i]) : std::to_string(static_cast<int>(value));
}

// The order of the names has to match MatchTypes. The texts are sent exactly as spelled, so a
// corrected spelling would arrive as a different mode from the one sent before.
std::string MatchTypeName(MatchController::MatchTypes type) {
  static constexpr std::array<std::string_view, 4> kNames{"None", "SinglePlayerQuickMatch", "MultiplayerRandomMatch",
                                                          "ChallangeAFriend"};
  return Named(kNames, type);
}

std::string DifficultyName(MatchController::MatchDifficulty difficulty) {
  static constexpr std::array<std::string_view, 4> kNames{"Easy", "Medium", "Hard", "Expert"};
  return Named(kNames, difficulty);
}

std::string DayTimeName(MatchController::DayTime time) {
  static constexpr std::array<std::string_view, 3> kNames{"Day", "Night", "DaynNight"};
  return Named(kNames, time);
}

// An empty answer from the name table means the value has no name there, and its number is sent
// instead.
std::string StadiumName(Stadium stadium) {
  const std::string_view name = EnumNames<Stadium>::Name(stadium);
  return name.empty() ? std::to_string(static_cast<int>(stadium)) : std::string(name);
}

// A side with no team yet gives an empty text, so the pair stays in the event and no null pointer
// is followed.
std::string TeamName(const std::shared_ptr<CurrentMatchTeam>& team) {
  return team ? team->TeamName : std::string();
}

// The match as its start and its end are sent; only the start says the difficulty.
platform::AnalyticsService::Parameters MatchSetUp(const MatchController& match, bool withDifficulty) {
  platform::AnalyticsService::Parameters parameters{{"ModeName", MatchTypeName(match._currentMatchType)},
                                                    {"Overs", std::to_string(match.totalOvers)}};
  // Added between the two pushes to keep the order of the pairs: the start of a match sends seven
  // pairs with the difficulty third, the end sends the other six in the same order.
  if (withDifficulty) parameters.emplace_back("Difficulty", DifficultyName(match.matchDifficulty));
  parameters.insert(parameters.end(), {{"Stadium", StadiumName(match.matchStadium)},
                                       {"Time", DayTimeName(match.matchDayTime)},
                                       {"SelectedTeam", TeamName(match.myTeam)},
                                       {"OpponentTeam", TeamName(match.enemyTeam)}});
  return parameters;
}

}  // namespace

AnalyticsController* AnalyticsController::GetInstance() {
  if (AnalyticsController* live = Get()) return live;
  if (!platform::Runtime::Exists()) return nullptr;
  AnalyticsController* made =
      &platform::Runtime::Current().CreateObject("AnalyticsController").AddComponent<AnalyticsController>();
  // Claimed at once, not left to OnCreate, which may run later when the object is made during a
  // scene build; until the claim, Get() could not find this controller and another call would make
  // a second one.
  made->ClaimKeptInstance();
  return made;
}

// OnStart calls this, so a further call from elsewhere sends the event again.
void AnalyticsController::StartGame() { SendLogged("StartGame"); }
void AnalyticsController::BestEleven() { SendLogged("BestEleven"); }
void AnalyticsController::PauseRematch() { SendLogged("PauseRematch"); }
void AnalyticsController::MatchCompleteRematch() { SendLogged("MatchCompleteRematch"); }
void AnalyticsController::PauseHome() { SendLogged("PauseHome"); }
void AnalyticsController::MatchCompleteHome() { SendLogged("MatchCompleteHome"); }

void AnalyticsController::QuickMatchRematch(const std::string& eventName) {
  Send("QuickMatchRematch", {{"QuickMatchRematch", eventName}});
}

void AnalyticsController::QuickMatchHome(const std::string& eventName) {
  Send("QuickMatchHome", {{"QuickMatchHome", eventName}});
}

void AnalyticsController::MainMenuItem(const std::string& eventType) { Send("MainMenuItem", {{"MainMenuItem", eventType}}); }

void AnalyticsController::TeamSelected(const std::string& teamName) { Send("TeamSelection", {{"TeamName", teamName}}); }

void AnalyticsController::GameMode() {
  const MatchController* match = MatchController::Get();
  if (!match) return;
  Send("MatchMode", {{"ModeName", MatchTypeName(match->_currentMatchType)}});
}

void AnalyticsController::MatchStarted() {
  if (const MatchController* match = MatchController::Get()) Send("MatchStarted", MatchSetUp(*match, true));
}

void AnalyticsController::MatchEnded() {
  if (const MatchController* match = MatchController::Get()) Send("MatchEnded", MatchSetUp(*match, false));
}

// Shares the event name "MatchEnded" with a match played to its end. The innings and batting pairs
// are sent just here, and the stadium, time and team pairs just there, which is how the two can be
// told apart.
void AnalyticsController::MatchQuit() {
  const MatchController* match = MatchController::Get();
  if (!match) return;
  Send("MatchEnded", {{"ModeName", MatchTypeName(match->_currentMatchType)},
                      {"Overs", std::to_string(match->totalOvers)},
                      {"CurrentInnings", std::to_string(static_cast<int>(match->CurrentInning))},
                      {"PlayerBatting", std::to_string(match->PlayerBatting)}});
}

// The group is the key itself, not the value of a fixed key, so each different group text makes a
// new parameter name under this event.
void AnalyticsController::ItemBought(const std::string& itemGroup, const std::string& item) {
  Send("Locker Room", {{itemGroup, item}});
}

void AnalyticsController::InAppBought(const std::string& itemGroup, const std::string& item) {
  Send("InApp Purshases", {{itemGroup, item}});
}

void AnalyticsController::RegistrationActionAnalytics(const std::string& action) {
  Send("RegistrationAction", {{"RegistrationAction", action}});
}

void AnalyticsController::OnRating(const std::string& placement, const std::string& stars) {
  const MatchController* match = MatchController::Get();
  const MatchController::MatchTypes type = match ? match->_currentMatchType : MatchController::MatchTypes::None;
  // Without a match the event still goes out: OnRating("Menu", "5") then sends Menu: None and 5:
  // 0.
  Send("RateUS", {{placement, MatchTypeName(type)}, {stars, std::to_string(match ? match->totalOvers : 0)}});
}

platform::AnalyticsResult AnalyticsController::Send(std::string name, platform::AnalyticsService::Parameters parameters) {
  return runtime().GetSystem<platform::AnalyticsService>().Send(std::move(name), std::move(parameters));
}

// The name is copied into a string because Send takes ownership of the text it passes on.
void AnalyticsController::SendLogged(std::string_view name) {
  platform::Log::Message("AR : {}", platform::AnalyticsSink::ResultName(Send(std::string(name))));
}
