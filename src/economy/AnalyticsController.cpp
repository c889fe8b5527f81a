#include "economy/AnalyticsController.h"

#include <array>
#include <string_view>
#include <utility>

#include "data/CurrentMatchTeam.h"
#include "match/MatchController.h"
#include "match/Stadium.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"

namespace {

std::string MatchTypeName(MatchController::MatchTypes type) {
  static constexpr std::array<std::string_view, 4> kNames{"None", "SinglePlayerQuickMatch", "MultiplayerRandomMatch",
                                                          "ChallangeAFriend"};
  const auto i = static_cast<std::size_t>(type);
  return i < kNames.size() ? std::string(kNames[i]) : std::to_string(static_cast<int>(type));
}

std::string DayTimeName(MatchController::DayTime time) {
  static constexpr std::array<std::string_view, 3> kNames{"Day", "Night", "DaynNight"};
  const auto i = static_cast<std::size_t>(time);
  return i < kNames.size() ? std::string(kNames[i]) : std::to_string(static_cast<int>(time));
}

std::string TeamName(const std::shared_ptr<CurrentMatchTeam>& team) {
  return team ? team->TeamName : std::string();
}

}  // namespace

AnalyticsController* AnalyticsController::GetInstance() {
  if (AnalyticsController* live = Get()) return live;
  if (!platform::Runtime::Exists()) return nullptr;
  AnalyticsController* made =
      &platform::Runtime::Current().CreateObject("AnalyticsController").AddComponent<AnalyticsController>();
  made->ClaimKeptInstance();
  return made;
}

void AnalyticsController::MatchEnded() {
  const MatchController* match = MatchController::Get();
  if (!match) return;
  const std::string_view stadium = EnumNames<Stadium>::Name(match->matchStadium);
  Send("MatchEnded", {{"ModeName", MatchTypeName(match->_currentMatchType)},
                      {"Overs", std::to_string(match->totalOvers)},
                      {"Stadium", stadium.empty() ? std::to_string(static_cast<int>(match->matchStadium))
                                                  : std::string(stadium)},
                      {"Time", DayTimeName(match->matchDayTime)},
                      {"SelectedTeam", TeamName(match->myTeam)},
                      {"OpponentTeam", TeamName(match->enemyTeam)}});
}

void AnalyticsController::MatchQuit() {
  const MatchController* match = MatchController::Get();
  if (!match) return;
  Send("MatchEnded", {{"ModeName", MatchTypeName(match->_currentMatchType)},
                      {"Overs", std::to_string(match->totalOvers)},
                      {"CurrentInnings", std::to_string(static_cast<int>(match->CurrentInning))},
                      {"PlayerBatting", std::to_string(match->PlayerBatting)}});
}

void AnalyticsController::Send(std::string name, platform::AnalyticsService::Parameters parameters) {
  runtime().GetSystem<platform::AnalyticsService>().Send(std::move(name), std::move(parameters));
}
