/*
 * Turns a set-up's choices into a match the gameplay scene can start from. A set-up can take a
 * default eleven by slot, then writes its choices into the match controller, the current mode and
 * the network flag, and last loads the scene. Loading has two ways in: one resets the match to
 * single-player and reports it to the analytics, the other keeps what was written. The
 * single-player way ends in the other, so the posting of purchases and the scene load stand in one
 * place.
 */
#include "menus/MatchHandOver.h"

#include <memory>

#include "backend/QBWPFBackend.h"
#include "data/CM_BattingStats.h"
#include "data/CM_BowlingStats.h"
#include "data/CM_FeildingStats.h"
#include "data/PF_BackendData.h"
#include "data/PF_Player.h"
#include "data/PF_Team.h"
#include "economy/AnalyticsController.h"
#include "match/GameplayScene.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuModesController.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace {

constexpr int kElevenSize = 11;

// Gives the players new, empty counters for this match by replacing the stats objects on the
// players themselves. The entries are used without a null check, so LineUpOrder has to return a
// list without empty slots.
PlayerList FreshLineUp(const PlayerList& players) {
  PlayerList lineUp = GameMenuManager::LineUpOrder(players);
  for (const auto& player : lineUp) {
    player->_currentMatchBattingStats = std::make_shared<CM_BattingStats>();
    player->_currentMatchBowlingStats = std::make_shared<CM_BowlingStats>();
    player->_currentMatchFeildingStats = std::make_shared<CM_FeildingStats>();
  }
  return lineUp;
}

// A random match with fakeMultiplayer set gives false: it has a multiplayer type, but no second
// phone takes part.
bool PlayedBetweenPhones(const MatchHandOver::Choices& choices) {
  return !choices.fakeMultiplayer && (choices.type == MatchTypes::MultiplayerRandomMatch ||
                                      choices.type == MatchTypes::ChallangeAFriend);
}

}  // namespace

PlayerList MatchHandOver::DefaultSlots(const std::string& teamName) {
  PlayerList slots(kElevenSize);
  const PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  const auto team = roster ? roster->GetTeamData(teamName) : nullptr;
  // An empty list tells the caller that the team is unknown; a known team gives eleven entries,
  // even if all of them are empty.
  if (!team) return {};
  // The range is tested before the cast to an unsigned index: orders -1 and 11 are passed over,
  // while 10 fills the last slot.
  for (const auto& player : team->allPlayersList)
    if (player && player->battingOrder >= 0 && player->battingOrder < kElevenSize)
      slots[static_cast<std::size_t>(player->battingOrder)] = player;
  return slots;
}

bool MatchHandOver::Write(const Choices& choices) {
  MatchController* match = MatchController::Instance();
  const PlayerList mine = FreshLineUp(choices.myTeam);
  const PlayerList theirs = FreshLineUp(choices.enemyTeam);
  if (!match || mine.empty() || theirs.empty()) {
    platform::Log::Warning("the match cannot be set up: {}", match ? "a side has no players" : "no match controller");
    return false;
  }
  match->_currentMatchType = choices.type;
  match->isFakeMultiplayer = choices.fakeMultiplayer;
  match->SelectMyTeam(choices.myTeamName, mine);
  match->SelectEnemyTeam(choices.enemyTeamName, theirs);
  match->ResetPerBallStats();
  match->totalOvers = choices.overs;
  match->matchDifficulty = choices.difficulty;
  match->matchStadium = choices.stadium;
  match->matchPitchCondition = choices.pitch;
  match->matchDayTime = choices.dayTime;
  MenuModesController::matchMode = choices.mode;
  // The network controller is optional; without one the rest of the match is still written.
  if (PF_NetworkController* network = PF_NetworkController::Instance())
    network->isMultiplayerMatch = PlayedBetweenPhones(choices);
  return true;
}

void MatchHandOver::RequestTeamMatch() {
  if (QBWPFBackend* backend = QBWPFBackend::GetInstance()) backend->GetTeamMatch(MenuModesController::matchMode);
}

void MatchHandOver::LoadGameplay() {
  // This overrides the type and flags that Write stored, so a networked match has to go through
  // LoadPreparedGameplay instead.
  if (PF_NetworkController* network = PF_NetworkController::Instance()) network->isMultiplayerMatch = false;
  if (MatchController* match = MatchController::Instance()) {
    match->_currentMatchType = MatchTypes::SinglePlayerQuickMatch;
    match->isFakeMultiplayer = false;
  }
  if (AnalyticsController* analytics = AnalyticsController::GetInstance()) {
    analytics->MatchStarted();
    analytics->GameMode();
  }
  LoadPreparedGameplay();
}

void MatchHandOver::LoadPreparedGameplay() {
  if (QBWPFBackend* backend = QBWPFBackend::GetInstance()) backend->PostUpdatePurchase();
  platform::Runtime::Current().LoadScene(GameplayScene::kSceneName);
}
