#include <array>
#include <memory>

#include "data/GameSaveLoadSystem.h"
#include "data/MatchData.h"
#include "hud/GUIMenuBlockers.h"
#include "match/MatchController.h"
#include "match/MatchSettings.h"
#include "menus/MenuModesController.h"
#include "play/BattingInputManager.h"
#include "play/FielderManager.h"

namespace {

using TeamRef = MatchController::TeamRef;
using PlayerRef = std::shared_ptr<PF_Player>;

template <class T>
T Copy(const std::shared_ptr<T>& from) {
  return from ? *from : T{};
}

// The file keeps a copy of a player wherever the match referred to him; after reading, each such
// reference is tied again to the one player of the sides with his name, so figures added from now
// on land on the player the scorecards show. A name no side has keeps its copy (the empty record).
class PlayerLinks {
 public:
  PlayerLinks(TeamRef first, TeamRef second) : sides_{std::move(first), std::move(second)} {}

  PlayerRef Find(const PF_Player& copy) const {
    for (const auto& side : sides_)
      if (auto player = side ? side->GetPlayerFromName(copy.playerName) : nullptr) return player;
    return nullptr;
  }
  PlayerRef Tie(const PF_Player& copy) const {
    if (auto player = copy.playerName.empty() ? nullptr : Find(copy)) return player;
    return std::make_shared<PF_Player>(copy);
  }
  void Tie(PlayerRef& reference) const {
    if (reference) reference = Tie(*reference);
  }
  void Tie(PlayerList& list) const {
    for (auto& player : list) Tie(player);
  }
  void Tie(CurrentMatchTeam::TopThree& three) const {
    for (auto& player : three) Tie(player);
  }
  void TieSide(CurrentMatchTeam& side) const {
    for (PlayerList* list : {&side.PlayersBattingOrder, &side.BowlersList, &side.PlayerBowlingOrder,
                             &side.PlayersBattingOrder_I1, &side.BowlersList_I1, &side.PlayerBowlingOrder_I1,
                             &side.SaveBattingOrderofBattingTeam})
      Tie(*list);
    for (auto* three : {&side._TopThreeBatsmen, &side._TopThreeBowlers, &side._TopThreeBatsmen_I1,
                        &side._TopThreeBowlers_I1})
      Tie(*three);
    Tie(side.WicketKeeper);
  }
  std::shared_ptr<PerBallData> Ball(const PerBallData& copy) const {
    auto ball = std::make_shared<PerBallData>(copy);
    Tie(ball->batsman);
    Tie(ball->WicketOf);
    Tie(ball->FielderInvolved);
    return ball;
  }

 private:
  std::array<TeamRef, 2> sides_;
};

// Each side's elevens are its own objects; the other lists are tied to them.
std::pair<TeamRef, TeamRef> Sides(const Save& save) {
  auto mine = std::make_shared<CurrentMatchTeam>(save.myteamSave);
  auto theirs = std::make_shared<CurrentMatchTeam>(save.enemyteamSave);
  const PlayerLinks links(mine, theirs);
  links.TieSide(*mine);
  links.TieSide(*theirs);
  return {mine, theirs};
}

// An innings slot stands for one of the two sides; a slot saved unset comes back unset.
TeamRef InningsSide(const CurrentMatchTeam& slot, const MatchController& match) {
  if (match.myTeam && slot.TeamName == match.myTeam->TeamName) return match.myTeam;
  if (match.enemyTeam && slot.TeamName == match.enemyTeam->TeamName) return match.enemyTeam;
  return nullptr;
}

void RestoreDays(const Save& save, MatchController& match) {
  std::array<MatchController::DayRef*, 5> days{&match.day1, &match.day2, &match.day3, &match.day4, &match.day5};
  const std::array<const TestMatchPerday*, 5> saved{&save.day1Save, &save.day2Save, &save.day3Save, &save.day4Save,
                                                    &save.day5Save};
  for (std::size_t i = 0; i < days.size(); ++i) *days[i] = std::make_shared<TestMatchPerday>(*saved[i]);
  match.currentDay = std::make_shared<TestMatchPerday>(save.currentDaySave);
  for (auto* day : days)
    if (!save.currentDaySave.Name.empty() && (*day)->Name == save.currentDaySave.Name) match.currentDay = *day;
}

}  // namespace

Save GameSaveLoadSystem::SaveCurrentState() {
  Save save;
  const MatchController* match = MatchController::Get();
  if (!match) return save;
  save.difficultySave = match->matchDifficulty;
  save.stadiumSave = match->matchStadium;
  save.pitchSave = match->matchPitchCondition;
  save.dayTimeSave = match->matchDayTime;
  save.myinningTypeSave = match->myInningType;
  save.matchTypeSave = match->_currentMatchType;
  save.totalOverSave = match->totalOvers;
  save.oversSave = match->overs;
  save.overBallsSave = match->overBalls;
  save.myteamSave = Copy(match->myTeam);
  save.enemyteamSave = Copy(match->enemyTeam);
  for (const auto& ball : match->PerBallFullOverData) save.PerBallFullOverDataSave.push_back(Copy(ball));
  save.PreviousBallDataStatsSave = Copy(match->PreviousBallDataStats);
  save.nextBallFreeHitSave = match->NextBallFreeHit;
  save.FirstInningsTeamSave = Copy(match->FirstInningsTeam);
  save.SecondInningsTeamSave = Copy(match->SecondInningsTeam);
  save.ThirdInningsTeamSave = Copy(match->ThirdInningsTeam);
  save.FourthInningsTeamSave = Copy(match->FourthInningsTeam);
  save.isFollowOnSave = match->isFollowOn;
  save.FollowOnRuns = match->FollowOnRuns;
  save.day1Save = Copy(match->day1);
  save.day2Save = Copy(match->day2);
  save.day3Save = Copy(match->day3);
  save.day4Save = Copy(match->day4);
  save.day5Save = Copy(match->day5);
  save.currentDaySave = Copy(match->currentDay);
  save.currentInningSave = match->CurrentInning;
  save.currentSessionSave = match->currentSession;
  save.currentInningNumberSave = match->CurrentInningNumber;
  save.targetScoreSave = match->_targetScore;
  save.lastInningsSave = match->lastInnings;
  if (const GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) save.overEndFlowSave = gates->overEndFlow;
  save.matchModeSave = MenuModesController::matchMode;
  save.strikerSave = Copy(match->striker);
  save.non_StrikerSave = Copy(match->nonStriker);
  save.bowlerSave = Copy(match->bowler);
  save._currentRunRateSave = match->_currentRunRate;
  if (const FielderManager* field = FielderManager::Instance()) save.fieldManagerFieldUnderUseSave = field->FieldUnderUse;
  if (const BattingInputManager* input = BattingInputManager::Instance()) {
    save.battinginputAIenabledSave = input->aiEnabled;
    save.battinginputEnableUserInputSave = input->enableUserInput;
  }
  if (const MatchData* board = MatchData::Instance()) {
    save.matchDataLastWicketPlayerSave = Copy(board->LastWicketPlayer);
    save.matchDataLastBatsmanSelected = Copy(board->LastBatsmanSelected);
    save.matchDataLastBowlerSelected = Copy(board->LastBowlerSelected);
    save.matchDataBattingCardEntryPosSave = board->BattingCardEntryPos;
    save.matchcontrollerisBowlerSelectedSave = board->isBowlerSelected;
    save.matchcontrollerisBatsmanSelectedSave = board->isBatsmanSelected;
    save.matchdataBowlerUsedSave = Copy(board->BowlerUsed);
    save.matchDataOversPerBowlerSave = board->OversPerBowler;
    save.matchdataBowlerIndexSave = board->BowlerIndex;
    save.matchdataPercentageOversOfFirstPatchSave = board->PercentageOversOfFirstPatch;
    save.matchdataPercentageOversOfSecondPatchSave = board->PercentageOversOfSecondPatch;
    save.matchdataPercentageOversofThirdPatchSave = board->PercentageOversofThirdPatch;
    save.matchdataOversOfFirstPatchSave = board->OversOfFirstPatch;
    save.matchdataOversOfSecondPatchSave = board->OversOfSecondPatch;
    save.matchdataOversofThirdPatchSave = board->OversofThirdPatch;
    save.matchDatacurrentBowlerTestMatchSave = board->currentBowlerTestMatch;
    save.MatchdataisInningsCompleteForSave = board->isInningsCompleteForSave;
    save.MatchdataisInningsCompleteTickClicked = board->isInningsCompleteTickClicked;
    save.MatchdataisInningsDeclaredSave = board->isInningsDeclared;
  }
  if (const MatchSettings* settings = MatchSettings::Instance()) {
    save.MatchsettingGroundAppliedTextureSave = settings->GroundAppliedTexture;
    save.MatchsettingGroundTexturePackSave = settings->GroundTexturePack;
  }
  save.matchcontrollerWinnerIsSave = match->WinnerIs;
  return save;
}

void GameSaveLoadSystem::ReturnSavedState(const Save& save) {
  MatchController* match = MatchController::Instance();
  if (!match) return;
  match->matchDifficulty = save.difficultySave;
  match->matchStadium = save.stadiumSave;
  match->matchPitchCondition = save.pitchSave;
  match->matchDayTime = save.dayTimeSave;
  match->myInningType = save.myinningTypeSave;
  match->_currentMatchType = save.matchTypeSave;
  match->totalOvers = save.totalOverSave;
  match->overs = save.oversSave;
  match->overBalls = save.overBallsSave;
  std::tie(match->myTeam, match->enemyTeam) = Sides(save);
  const PlayerLinks links(match->myTeam, match->enemyTeam);
  match->PerBallFullOverData.clear();
  for (const auto& ball : save.PerBallFullOverDataSave) match->PerBallFullOverData.push_back(links.Ball(ball));
  match->PreviousBallDataStats = links.Ball(save.PreviousBallDataStatsSave);
  match->NextBallFreeHit = save.nextBallFreeHitSave;
  match->FirstInningsTeam = InningsSide(save.FirstInningsTeamSave, *match);
  match->SecondInningsTeam = InningsSide(save.SecondInningsTeamSave, *match);
  match->ThirdInningsTeam = InningsSide(save.ThirdInningsTeamSave, *match);
  match->FourthInningsTeam = InningsSide(save.FourthInningsTeamSave, *match);
  match->isFollowOn = save.isFollowOnSave;
  match->FollowOnRuns = save.FollowOnRuns;
  RestoreDays(save, *match);
  match->CurrentInning = save.currentInningSave;
  match->currentSession = save.currentSessionSave;
  match->CurrentInningNumber = save.currentInningNumberSave;
  match->_targetScore = save.targetScoreSave;
  match->lastInnings = save.lastInningsSave;
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->overEndFlow = save.overEndFlowSave;
  MenuModesController::matchMode = save.matchModeSave;
  match->striker = links.Tie(save.strikerSave);
  match->nonStriker = links.Tie(save.non_StrikerSave);
  match->bowler = links.Tie(save.bowlerSave);
  MatchData* board = MatchData::Instance();
  if (board) {
    board->LastWicketPlayer = links.Tie(save.matchDataLastWicketPlayerSave);
    board->LastBatsmanSelected = links.Tie(save.matchDataLastBatsmanSelected);
    board->LastBowlerSelected = links.Tie(save.matchDataLastBowlerSelected);
  }
  match->_currentRunRate = save._currentRunRateSave;
  if (FielderManager* field = FielderManager::Instance()) field->FieldUnderUse = save.fieldManagerFieldUnderUseSave;
  if (board) board->BattingCardEntryPos = save.matchDataBattingCardEntryPosSave;
  if (BattingInputManager* input = BattingInputManager::Instance()) {
    input->aiEnabled = save.battinginputAIenabledSave;
    input->enableUserInput = save.battinginputEnableUserInputSave;
  }
  if (board) {
    board->isBowlerSelected = save.matchcontrollerisBowlerSelectedSave;
    board->isBatsmanSelected = save.matchcontrollerisBatsmanSelectedSave;
    board->BowlerUsed = links.Tie(save.matchdataBowlerUsedSave);
    board->OversPerBowler = save.matchDataOversPerBowlerSave;
    board->BowlerIndex = save.matchdataBowlerIndexSave;
    board->PercentageOversOfFirstPatch = save.matchdataPercentageOversOfFirstPatchSave;
    board->PercentageOversOfSecondPatch = save.matchdataPercentageOversOfSecondPatchSave;
    board->PercentageOversofThirdPatch = save.matchdataPercentageOversofThirdPatchSave;
    board->OversOfFirstPatch = save.matchdataOversOfFirstPatchSave;
    board->OversOfSecondPatch = save.matchdataOversOfSecondPatchSave;
    board->OversofThirdPatch = save.matchdataOversofThirdPatchSave;
    board->currentBowlerTestMatch = save.matchDatacurrentBowlerTestMatchSave;
  }
  MatchSettings* settings = MatchSettings::Instance();
  if (settings) settings->GroundAppliedTexture = save.MatchsettingGroundAppliedTextureSave;
  if (board) {
    board->isInningsCompleteForSave = save.MatchdataisInningsCompleteForSave;
    board->isInningsCompleteTickClicked = save.MatchdataisInningsCompleteTickClicked;
    board->isInningsDeclared = save.MatchdataisInningsDeclaredSave;
  }
  match->WinnerIs = save.matchcontrollerWinnerIsSave;
  if (settings) settings->GroundTexturePack = save.MatchsettingGroundTexturePackSave;
}

void GameSaveLoadSystem::ReturnMenuRelatedSavedState(const Save& save) {
  MatchController* match = MatchController::Instance();
  if (!match) return;
  match->_currentMatchType = save.matchTypeSave;
  match->isFakeMultiplayer = false;
  std::tie(match->myTeam, match->enemyTeam) = Sides(save);
  match->totalOvers = save.totalOverSave;
  match->matchDifficulty = save.difficultySave;
  match->matchStadium = save.stadiumSave;
  match->matchPitchCondition = save.pitchSave;
  match->matchDayTime = save.dayTimeSave;
  MenuModesController::matchMode = save.matchModeSave;
}
