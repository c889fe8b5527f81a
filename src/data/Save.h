/*
 * Describes a saved match as plain values and lets one table drive both the file and the live
 * game. Bindings calls a visitor once per entry with the key, the member and a function that finds
 * the live field; Fields drops that function for code that deals only with the file. Saving
 * therefore fills the members from the live fields before they are written, and loading fills them
 * from the file before they are restored. The type of the live places is not named here: `at` is
 * generic, so only a visitor that calls the function has to supply it.
 */
#pragma once
// One saved single-player match: everything needed to take the match up again at the gate or ball
// where it stood, as one record written to the mode's file. Shared objects are held as copies, so
// every player and ball in it is a record of its own. One table binds each saved key to its member
// and to the live field it is taken from and restored to.
#include <string>
#include <vector>

#include "data/CurrentMatchTeam.h"
#include "data/MatchGates.h"
#include "data/MatchTypes.h"
#include "data/PF_Player.h"
#include "match/PerBallData.h"
#include "match/Stadium.h"
#include "match/TestMatchPerday.h"
#include "menus/MatchMode.h"

// A new member needs an entry in Bindings as well; without one it is neither captured, written nor
// restored, and stays at its default.
class Save {
 public:
  MatchDifficulty difficultySave = MatchDifficulty::Easy;
  Stadium stadiumSave = Stadium::QBW;
  PitchCondition pitchSave = PitchCondition::Dry;
  DayTime dayTimeSave = DayTime::Day;
  InningType myinningTypeSave = InningType::None;
  MatchTypes matchTypeSave = MatchTypes::None;
  int totalOverSave = 0;
  int oversSave = 0;
  int overBallsSave = 0;
  CurrentMatchTeam myteamSave;
  CurrentMatchTeam enemyteamSave;
  std::vector<PerBallData> PerBallFullOverDataSave;
  PerBallData PreviousBallDataStatsSave;
  bool nextBallFreeHitSave = false;
  // One side can be held several times, in these slots and in myteamSave or enemyteamSave, each
  // time as a separate value. A change to one copy does not reach the others.
  CurrentMatchTeam FirstInningsTeamSave;
  CurrentMatchTeam SecondInningsTeamSave;
  CurrentMatchTeam ThirdInningsTeamSave;
  CurrentMatchTeam FourthInningsTeamSave;
  bool isFollowOnSave = false;
  // Named like the live field, without the Save ending, and its key is spelled the same way.
  int FollowOnRuns = 0;
  TestMatchPerday day1Save;
  TestMatchPerday day2Save;
  TestMatchPerday day3Save;
  TestMatchPerday day4Save;
  TestMatchPerday day5Save;
  // A day record of its own beside the five above, not a reference to one of them.
  TestMatchPerday currentDaySave;
  InningNumber currentInningSave = InningNumber::FirstInning;
  SessionNumber currentSessionSave = SessionNumber::FirstSession;
  // Saved besides currentInningSave because the live match holds both an enum and a number, and
  // nothing here derives one from the other.
  int currentInningNumberSave = 0;
  float targetScoreSave = 0;
  bool lastInningsSave = false;
  OverEndFlow overEndFlowSave = OverEndFlow::none;
  MatchMode matchModeSave = MatchMode::None;
  // Held by value, so this player and, say, matchDataLastBatsmanSelected may describe the same
  // person without being the same object. Identity is lost in the save; only the contents can show
  // that two entries match.
  PF_Player strikerSave;
  PF_Player non_StrikerSave;
  PF_Player bowlerSave;
  PF_Player matchDataLastWicketPlayerSave;
  PF_Player matchDataLastBatsmanSelected;
  PF_Player matchDataLastBowlerSelected;
  float _currentRunRateSave = 0;
  // Stays 0 when the field place is absent at capture, and the file then cannot tell that from a
  // live value of 0.
  int fieldManagerFieldUnderUseSave = 0;
  int matchDataBattingCardEntryPosSave = 0;
  bool battinginputAIenabledSave = false;
  bool battinginputEnableUserInputSave = false;
  // A member's prefix does not tell where its live field lies: this one is on the board, while
  // matchcontrollerWinnerIsSave belongs to the match. Go by the table.
  bool matchcontrollerisBowlerSelectedSave = false;
  bool matchcontrollerisBatsmanSelectedSave = false;
  PF_Player matchdataBowlerUsedSave;
  int matchDataOversPerBowlerSave = 0;
  int matchdataBowlerIndexSave = 0;
  int matchdataPercentageOversOfFirstPatchSave = 0;
  int matchdataPercentageOversOfSecondPatchSave = 0;
  int matchdataPercentageOversofThirdPatchSave = 0;
  int matchdataOversOfFirstPatchSave = 0;
  int matchdataOversOfSecondPatchSave = 0;
  int matchdataOversofThirdPatchSave = 0;
  int matchDatacurrentBowlerTestMatchSave = 0;
  int MatchsettingGroundAppliedTextureSave = 0;
  bool MatchdataisInningsCompleteForSave = false;
  bool MatchdataisInningsCompleteTickClicked = false;
  bool MatchdataisInningsDeclaredSave = false;
  std::string matchcontrollerWinnerIsSave;
  int MatchsettingGroundTexturePackSave = 0;

  // The saved match's one table: each key of the file, the member here that holds it and the live
  // field it is taken from and restored to. A binding names the live field through `at`, the live
  // places GameSaveLoadSystem hands it, and gives nullptr where that place is absent (the member
  // then keeps its default, or the live field its value). Writing and reading follow the table's
  // order, so a field is restored after those it refers to.
  template <class Self, class F>
  static void Bindings(Self& self, F& f) {
    // Entries like this use at.match without a test, so a visitor that calls them must have a live
    // match. The key is separate from the member's name: a renamed member can keep its key, but a
    // changed key no longer matches the one in files already written.
    f("difficultySave", self.difficultySave, [](auto& at) { return &at.match->matchDifficulty; });
    f("stadiumSave", self.stadiumSave, [](auto& at) { return &at.match->matchStadium; });
    f("pitchSave", self.pitchSave, [](auto& at) { return &at.match->matchPitchCondition; });
    f("dayTimeSave", self.dayTimeSave, [](auto& at) { return &at.match->matchDayTime; });
    f("myinningTypeSave", self.myinningTypeSave, [](auto& at) { return &at.match->myInningType; });
    f("matchTypeSave", self.matchTypeSave, [](auto& at) { return &at.match->_currentMatchType; });
    f("totalOverSave", self.totalOverSave, [](auto& at) { return &at.match->totalOvers; });
    f("oversSave", self.oversSave, [](auto& at) { return &at.match->overs; });
    f("overBallsSave", self.overBallsSave, [](auto& at) { return &at.match->overBalls; });
    // Goes through Side instead of giving a field's address, as the member is a copy of a shared
    // team. Both sides stand ahead of the innings slots and the players, so they are restored
    // first.
    f("myteamSave", self.myteamSave, [](auto& at) { return at.Side(at.match->myTeam); });
    f("enemyteamSave", self.enemyteamSave, [](auto& at) { return at.Side(at.match->enemyTeam); });
    f("PerBallFullOverDataSave", self.PerBallFullOverDataSave,
      [](auto& at) { return &at.match->PerBallFullOverData; });
    f("PreviousBallDataStatsSave", self.PreviousBallDataStatsSave,
      [](auto& at) { return &at.match->PreviousBallDataStats; });
    f("nextBallFreeHitSave", self.nextBallFreeHitSave, [](auto& at) { return &at.match->NextBallFreeHit; });
    // The four slots are resolved by InningsSlot once both sides are back. Moved above myteamSave,
    // they would be resolved while the sides still had their earlier contents.
    f("FirstInningsTeamSave", self.FirstInningsTeamSave,
      [](auto& at) { return at.InningsSlot(at.match->FirstInningsTeam); });
    f("SecondInningsTeamSave", self.SecondInningsTeamSave,
      [](auto& at) { return at.InningsSlot(at.match->SecondInningsTeam); });
    f("ThirdInningsTeamSave", self.ThirdInningsTeamSave,
      [](auto& at) { return at.InningsSlot(at.match->ThirdInningsTeam); });
    f("FourthInningsTeamSave", self.FourthInningsTeamSave,
      [](auto& at) { return at.InningsSlot(at.match->FourthInningsTeam); });
    f("isFollowOnSave", self.isFollowOnSave, [](auto& at) { return &at.match->isFollowOn; });
    f("FollowOnRuns", self.FollowOnRuns, [](auto& at) { return &at.match->FollowOnRuns; });
    f("day1Save", self.day1Save, [](auto& at) { return &at.match->day1; });
    f("day2Save", self.day2Save, [](auto& at) { return &at.match->day2; });
    f("day3Save", self.day3Save, [](auto& at) { return &at.match->day3; });
    f("day4Save", self.day4Save, [](auto& at) { return &at.match->day4; });
    f("day5Save", self.day5Save, [](auto& at) { return &at.match->day5; });
    // Stands after day1 to day5, so those five are already restored when Today is asked for the
    // current one.
    f("currentDaySave", self.currentDaySave, [](auto& at) { return at.Today(at.match->currentDay); });
    f("currentInningSave", self.currentInningSave, [](auto& at) { return &at.match->CurrentInning; });
    f("currentSessionSave", self.currentSessionSave, [](auto& at) { return &at.match->currentSession; });
    f("currentInningNumberSave", self.currentInningNumberSave,
      [](auto& at) { return &at.match->CurrentInningNumber; });
    f("targetScoreSave", self.targetScoreSave, [](auto& at) { return &at.match->_targetScore; });
    f("lastInningsSave", self.lastInningsSave, [](auto& at) { return &at.match->lastInnings; });
    // The test has to come before the address is formed, since going through a null gates is
    // undefined. With no gates the capture leaves overEndFlowSave at none. The board, field, input
    // and settings entries follow the same pattern.
    f("overEndFlowSave", self.overEndFlowSave,
      [](auto& at) { return at.gates ? &at.gates->overEndFlow : nullptr; });
    // The mode place is itself a pointer, so it is handed on as it is, and a null one counts as
    // absent.
    f("matchModeSave", self.matchModeSave, [](auto& at) { return at.mode; });
    f("strikerSave", self.strikerSave, [](auto& at) { return &at.match->striker; });
    f("non_StrikerSave", self.non_StrikerSave, [](auto& at) { return &at.match->nonStriker; });
    f("bowlerSave", self.bowlerSave, [](auto& at) { return &at.match->bowler; });
    // Without a board, this and every other board entry yields nullptr: on capture the counters
    // stay 0, the flags false and the players default ones.
    f("matchDataLastWicketPlayerSave", self.matchDataLastWicketPlayerSave,
      [](auto& at) { return at.board ? &at.board->LastWicketPlayer : nullptr; });
    f("matchDataLastBatsmanSelected", self.matchDataLastBatsmanSelected,
      [](auto& at) { return at.board ? &at.board->LastBatsmanSelected : nullptr; });
    f("matchDataLastBowlerSelected", self.matchDataLastBowlerSelected,
      [](auto& at) { return at.board ? &at.board->LastBowlerSelected : nullptr; });
    f("_currentRunRateSave", self._currentRunRateSave, [](auto& at) { return &at.match->_currentRunRate; });
    f("fieldManagerFieldUnderUseSave", self.fieldManagerFieldUnderUseSave,
      [](auto& at) { return at.field ? &at.field->FieldUnderUse : nullptr; });
    f("matchDataBattingCardEntryPosSave", self.matchDataBattingCardEntryPosSave,
      [](auto& at) { return at.board ? &at.board->BattingCardEntryPos : nullptr; });
    f("battinginputAIenabledSave", self.battinginputAIenabledSave,
      [](auto& at) { return at.input ? &at.input->aiEnabled : nullptr; });
    f("battinginputEnableUserInputSave", self.battinginputEnableUserInputSave,
      [](auto& at) { return at.input ? &at.input->enableUserInput : nullptr; });
    f("matchcontrollerisBowlerSelectedSave", self.matchcontrollerisBowlerSelectedSave,
      [](auto& at) { return at.board ? &at.board->isBowlerSelected : nullptr; });
    f("matchcontrollerisBatsmanSelectedSave", self.matchcontrollerisBatsmanSelectedSave,
      [](auto& at) { return at.board ? &at.board->isBatsmanSelected : nullptr; });
    f("matchdataBowlerUsedSave", self.matchdataBowlerUsedSave,
      [](auto& at) { return at.board ? &at.board->BowlerUsed : nullptr; });
    f("matchDataOversPerBowlerSave", self.matchDataOversPerBowlerSave,
      [](auto& at) { return at.board ? &at.board->OversPerBowler : nullptr; });
    // Keys vary in case, matchData in one entry and matchdata in the next, so copy them exactly
    // when looking for a value in a file.
    f("matchdataBowlerIndexSave", self.matchdataBowlerIndexSave,
      [](auto& at) { return at.board ? &at.board->BowlerIndex : nullptr; });
    f("matchdataPercentageOversOfFirstPatchSave", self.matchdataPercentageOversOfFirstPatchSave,
      [](auto& at) { return at.board ? &at.board->PercentageOversOfFirstPatch : nullptr; });
    f("matchdataPercentageOversOfSecondPatchSave", self.matchdataPercentageOversOfSecondPatchSave,
      [](auto& at) { return at.board ? &at.board->PercentageOversOfSecondPatch : nullptr; });
    f("matchdataPercentageOversofThirdPatchSave", self.matchdataPercentageOversofThirdPatchSave,
      [](auto& at) { return at.board ? &at.board->PercentageOversofThirdPatch : nullptr; });
    f("matchdataOversOfFirstPatchSave", self.matchdataOversOfFirstPatchSave,
      [](auto& at) { return at.board ? &at.board->OversOfFirstPatch : nullptr; });
    f("matchdataOversOfSecondPatchSave", self.matchdataOversOfSecondPatchSave,
      [](auto& at) { return at.board ? &at.board->OversOfSecondPatch : nullptr; });
    f("matchdataOversofThirdPatchSave", self.matchdataOversofThirdPatchSave,
      [](auto& at) { return at.board ? &at.board->OversofThirdPatch : nullptr; });
    f("matchDatacurrentBowlerTestMatchSave", self.matchDatacurrentBowlerTestMatchSave,
      [](auto& at) { return at.board ? &at.board->currentBowlerTestMatch : nullptr; });
    f("MatchsettingGroundAppliedTextureSave", self.MatchsettingGroundAppliedTextureSave,
      [](auto& at) { return at.settings ? &at.settings->GroundAppliedTexture : nullptr; });
    f("MatchdataisInningsCompleteForSave", self.MatchdataisInningsCompleteForSave,
      [](auto& at) { return at.board ? &at.board->isInningsCompleteForSave : nullptr; });
    f("MatchdataisInningsCompleteTickClicked", self.MatchdataisInningsCompleteTickClicked,
      [](auto& at) { return at.board ? &at.board->isInningsCompleteTickClicked : nullptr; });
    f("MatchdataisInningsDeclaredSave", self.MatchdataisInningsDeclaredSave,
      [](auto& at) { return at.board ? &at.board->isInningsDeclared : nullptr; });
    // Bound to the match, so it needs no test, unlike the entries just before and after it.
    f("matchcontrollerWinnerIsSave", self.matchcontrollerWinnerIsSave,
      [](auto& at) { return &at.match->WinnerIs; });
    f("MatchsettingGroundTexturePackSave", self.MatchsettingGroundTexturePackSave,
      [](auto& at) { return at.settings ? &at.settings->GroundTexturePack : nullptr; });
  }
  // The file's keys and members, in the table's order.
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    // The third argument is accepted but not called. The body of a generic lambda is compiled only
    // for calls that are made, so Fields works without any type for the live places. The member
    // reference keeps the constness of Self: a const Save offers read-only members for writing, a
    // non-const one members that can be filled.
    auto field = [&f](const auto& key, auto& member, const auto&) { f(key, member); };
    // Passing through the same table keeps the order of the file and of the restore identical, and
    // a new entry in Bindings needs no change here.
    Bindings(self, field);
  }
};
