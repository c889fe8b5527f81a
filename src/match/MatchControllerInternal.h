#pragma once
// Helpers the match controller's sources share: career counters, the striker's runner, and the
// cut-scene, camera and gate calls.

#include <string_view>

#include "data/BatsmanData.h"
#include "data/BowlerData.h"
#include "data/CurrentMatchTeam.h"
#include "data/Player_Stats.h"
#include "hud/GUIMenuBlockers.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "match/MatchEvents.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingShotSelection.h"
#include "presentation/CameraManager.h"
#include "presentation/CutSceneManager.h"

namespace match_controller_internal {

using Scene = CutSceneManager::CutSceneStyle;
using Gate = GUIMenuBlockers::BlockerMenus;

// Career counters are read, changed and written back, under a key composed once. Batting,
// bowling, fielding and per-team counters all compose mode prefix, base key and name.
inline void AddCareer(std::string_view key, std::string_view name, int delta) {
  CareerStore::Add(Player_Stats::StatsKey(key, name), delta);
}
inline void AddBatting(const PF_Player* player, std::string_view key, int delta) {
  if (player) AddCareer(key, player->playerName, delta);
}
inline void AddBowling(const PF_Player* player, std::string_view key, int delta) {
  if (player) AddCareer(key, player->playerName, delta);
}
inline void AddUser(int (*get)(), void (*set)(int), int delta) {
  set(get() + delta);
}
// A side's figures of the innings under way: score, orders and top performers.
inline void ClearInningsFigures(CurrentMatchTeam& side) {
  side.RunsScored = 0;
  side.WicketsLost = 0;
  side.BallsFaced = 0;
  side.Extras = 0;
  side.PlayersBattingOrder = {};
  side.BowlersList = {};
  side.PlayerBowlingOrder = {};
  side._TopThreeBatsmen = {};
  side._TopThreeBowlers = {};
}

inline void AddUserPerTeam(std::string_view key, const std::string& teamName, int delta) {
  AddCareer(key, teamName, delta);
}

// The batting side's total as the scoreboard shows it, empty while no side bats.
inline std::optional<match_events::TeamScore> BattingScore(const MatchController& match) {
  const auto batting = match.BattingTeam();
  if (!batting) return std::nullopt;
  return match_events::TeamScore{batting->RunsScored, batting->WicketsLost};
}

inline BatsmanRunnerControl* StrikerRunner() {
  const BattingShotSelection* pair = Controller::BattingPair();
  return pair ? pair->brControl : nullptr;
}

inline void PlayCutScene(Scene style) {
  if (CutSceneManager* scenes = CutSceneManager::Instance()) scenes->EnableCutScene(style);
}
inline void MatchStartCamera() {
  if (CameraManager* cameras = CameraManager::Instance())
    cameras->SelectCamera(CameraManager::CameraStyle::c_MatchStart, false, false, nullptr, false);
}

}  // namespace match_controller_internal
