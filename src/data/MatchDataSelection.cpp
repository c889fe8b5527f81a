/*
 * Takes the choice of batsman and bowler from a tap, the computer or the other phone to the match
 * controller. A choice has two steps: selecting marks a row and keeps a pending player, and
 * confirming puts that player into the match and updates the figures. The heading on the batting
 * card doubles as state, since it decides whether a tap picks an opener or a replacement. Rows are
 * matched to players by shown name. For the computer, an over plan picks the bowler and the stage
 * of the innings picks the field.
 */
#include <algorithm>

#include "data/BatsmanData.h"
#include "data/MatchData.h"
#include "data/MatchDataInternal.h"
#include "data/Player_Stats.h"
#include "hud/GUIMenuBlockers.h"
#include "match/Controller.h"
#include "match/PerBallData.h"
#include "menus/MenuModesController.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingShotSelection.h"
#include "play/FielderManager.h"
#include "presentation/CutSceneManager.h"

using Wicket = MatchController::WicketType;
using namespace match_data_internal;

namespace {

constexpr const char* kSelectNonStriker = "Select Non-Striker";

// The pending batsman is reset to an empty player, not to null, so both forms have to count as no
// choice.
bool Blank(const MatchData::PlayerRef& player) {
  return !player || (player->playerName.empty() && player->DisplayThisName.empty());
}

bool UserBowls() {
  const MatchController* match = Match();
  return match && match->myInningType == MatchController::InningType::Bowling;
}

bool UserBats() {
  const MatchController* match = Match();
  return match && match->myInningType == MatchController::InningType::Batting;
}

bool FastType(PF_PlayerBowlingData::BowlerType type) {
  using T = PF_PlayerBowlingData::BowlerType;
  return type == T::RAF || type == T::LAF;
}

bool SpinOrMediumType(PF_PlayerBowlingData::BowlerType type) {
  using T = PF_PlayerBowlingData::BowlerType;
  return type == T::RAMF || type == T::LAMF || type == T::RAOS || type == T::LAOS || type == T::RALS ||
         type == T::LALS;
}

void AddCareerInnings(const PF_Player& player) {
  const int played = BatsmanData::GetKeyValue<int>(BatsmanData::key_inningsPlayed, player.playerName);
  BatsmanData::SetKeyValue(BatsmanData::key_inningsPlayed, player.playerName, played + 1);
}

// The player of the side's eleven whose shown name this is.
MatchData::PlayerRef ByDisplayName(const MatchData::TeamRef& team, const std::string& name) {
  if (!team) return nullptr;
  for (const auto& p : team->Playing11)
    if (p && p->DisplayThisName == name) return p;
  return nullptr;
}

// A tap on this phone's own sheet, replayed on the other phone's.
void MirrorBatsmanTap(const std::string& name) {
  // Only the batting phone passes this check, so replaying the tap on the bowling phone does not
  // send it back.
  if (!PF_NetworkController::MultiplayerBatting()) return;
  if (const RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance()) sync->CallBatsmanClickRPC(name);
}

// The innings-start choice is told to the other phone; this phone waits unless the other phone
// has already chosen.
void TellInningsStartChoice(const std::string& player1, const std::string& player2) {
  const RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance();
  if (!sync) return;
  if (!sync->opponentInningStartSelectionComplete)
    if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->SwitchMultiplayerWait(true);
  sync->CallOpponentInningStartSelectionCompleteRPC(player1, player2);
}

bool SamePlayer(const MatchData::PlayerRef& a, const MatchData::PlayerRef& b) {
  return a && b && !Blank(a) && a->playerName == b->playerName;
}

// The new batsman takes the end of the one dismissed (a run-out can take the non-striker, and
// the strike may have changed on the ball); when he is at neither end, the end the wicket fell
// at decides.
bool NewBatsmanAtNonStrikersEnd(const MatchController& match, const MatchData::PlayerRef& dismissed) {
  if (SamePlayer(dismissed, match.nonStriker)) return true;
  if (SamePlayer(dismissed, match.striker)) return false;
  return match.GetBatsmanWicketFallEnd();
}

// The runners take the batsmen now at the crease: the runner models are who bats, runs and is
// given out, so a new batsman left out of them would never be dismissed.
void LoadThePair(const MatchController& match) {
  BattingShotSelection* pair = Controller::BattingPair();
  if (!pair) return;
  pair->AssignStriker(match.striker);
  pair->AssignNonStriker(match.nonStriker);
}

int WholeOversBowled(const PF_Player& bowler) {
  // Whole overs only: 23 balls count as 3. A bowler without match figures counts as 0.
  return bowler._currentMatchBowlingStats ? bowler._currentMatchBowlingStats->Ballsdelivered / 6 : 0;
}

}  // namespace

// ---- Batsman selection ----

MatchData::PlayerRef MatchData::RowPlayer(const TeamRef& team, Object* row) const {
  return row ? ByDisplayName(team, Read(row, {0})) : nullptr;
}

void MatchData::RemovebOthOpeners() {
  MatchController* controller = Match();
  if (!controller) return;
  controller->striker = nullptr;
  controller->nonStriker = nullptr;
}

void MatchData::AllowToChooseBatsman(bool val) {
  Show(BattingTeamCard ? At(BattingTeamCard->parent(), {7}) : nullptr, !val);
}

void MatchData::AllowTochooseBowler(bool val) {
  Show(BowlingTeamCard ? At(BowlingTeamCard->parent(), {1}) : nullptr, !val);
}

void MatchData::BatsmanSelection() {
  MatchController* match = Match();
  SceneObject* parent = BattingTeamCard ? BattingTeamCard->parent() : nullptr;
  if (UserBowls()) {
    Show(At(BattingTeamCard, {1}), false);
    // Against the computer the openers are the first two rows: the first call makes a striker, the
    // second a non-striker. In a multiplayer match the taps replayed from the other phone do this
    // instead.
    if (match && !match->striker && !match->nonStriker && !PF_NetworkController::MultiplayerMatch()) {
      SelectBatsman(At(BattingteamEntriesGO, {0}));
      SelectBatsman(At(BattingteamEntriesGO, {1}));
    }
    AllowToChooseBatsman(false);
    return;
  }
  Show(At(parent, {2}), false);
  Show(At(BattingTeamCard, {1}), true);
  AllowToChooseBatsman(true);
}

void MatchData::FindBatsmanSelected(const std::string& EntryName) {
  const MatchController* match = Match();
  if (!match) return;
  if (auto player = ByDisplayName(match->BattingTeam(), EntryName)) NextBatsmanSelected = player;
}

void MatchData::SelectBatsman(Object* Entry) {
  MatchController* match = Match();
  if (!Entry || !match) return;
  SceneObject* confirm = BattingTeamCard ? At(BattingTeamCard->parent(), {2}) : nullptr;
  const std::string name = Read(Entry, {0});
  const bool isStriker = match->striker && name == match->striker->DisplayThisName;
  const bool isNonStriker = match->nonStriker && name == match->nonStriker->DisplayThisName;

  // With this heading the opening pair is in and one replacement is wanted. Other headings belong
  // to the choice of openers, where a tap can also undo an earlier pick.
  if (Read(BattingTeamCard, {1}) == kSelectBatsman) {
    if (isStriker || isNonStriker) return;
    if (Batsman) {
      HighlightBattingRow(Batsman, false);
      // The earlier pick is blanked before the lookup, which leaves the field alone when no player
      // matches; otherwise a failed lookup would let the old batsman be confirmed.
      NextBatsmanSelected = std::make_shared<PF_Player>();
    }
    FindBatsmanSelected(name);
    Write(Entry, {1}, "");
    HighlightBattingRow(Entry, true);
    Batsman = Entry;
    if (!PF_NetworkController::MultiplayerMatch()) Show(confirm, true);
    MirrorBatsmanTap(name);
    return;
  }

  // A second tap on a chosen opener takes him back. The heading returns to the missing end: with
  // the striker still set, it asks for the non-striker.
  if (isStriker || isNonStriker) {
    MirrorBatsmanTap(name);
    Write(Entry, {1}, "");
    HighlightBattingRow(Entry, false);
    Show(confirm, false);
    if (isStriker) {
      Write(BattingTeamCard, {1}, kSelectStriker);
      match->striker = nullptr;
      Striker = nullptr;
    } else {
      Write(BattingTeamCard, {1}, match->striker ? kSelectNonStriker : kSelectStriker);
      match->nonStriker = nullptr;
      NonStriker = nullptr;
    }
    return;
  }
  if (match->striker && match->nonStriker) return;
  const PlayerRef player = RowPlayer(match->BattingTeam(), Entry);
  if (!player) return;
  NextBatsmanSelected = player;
  if (!match->striker && !match->nonStriker) {
    match->striker = player;
    Write(Entry, {1}, "STRIKER");
    Write(BattingTeamCard, {1}, kSelectNonStriker);
    Striker = Entry;
  } else if (match->striker) {
    match->nonStriker = player;
    Write(Entry, {1}, "NON-STRIKER");
    Write(BattingTeamCard, {1}, "");
    NonStriker = Entry;
  } else {
    // Reached when the striker was taken back while the non-striker stayed, so the free end is the
    // striker's.
    match->striker = player;
    Write(Entry, {1}, "STRIKER");
    Write(BattingTeamCard, {1}, "");
    Striker = Entry;
  }
  HighlightBattingRow(Entry, true);
  if (match->striker && match->nonStriker && !PF_NetworkController::MultiplayerBowling()) Show(confirm, true);
  MirrorBatsmanTap(name);
}

// Must run once for each batsman who comes in: a second call would add another career innings and
// another place in the batting order.
void MatchData::BatsmanInInnings(const PlayerRef& player) {
  MatchController* match = Match();
  if (!player || !match) return;
  BattingScoreCardEntryPositionUpdates(player);
  AddCareerInnings(*player);
  if (const auto batting = match->BattingTeam()) batting->PlayersBattingOrder.push_back(player);
  player->_currentMatchBattingStats->isOnCrease = true;
}

void MatchData::BatsmanSelected() {
  MatchController* match = Match();
  if (!match || Blank(NextBatsmanSelected)) return;
  LastBatsmanSelected = NextBatsmanSelected;
  const auto batting = match->BattingTeam();
  // Both row pointers are set only while openers are being chosen. They are cleared in this
  // branch, so the next call for a replacement takes the other one.
  if (Striker && NonStriker) {
    Striker->SetSiblingIndex(0);
    NonStriker->SetSiblingIndex(1);
    Write(Striker, {1}, "(Not Out)");
    Write(NonStriker, {1}, "(Not Out)");
    Write(BattingTeamCard, {1}, kSelectBatsman);
    Striker = nullptr;
    NonStriker = nullptr;
    if (batting) batting->PlayersBattingOrder.clear();
    BatsmanInInnings(match->striker);
    BatsmanInInnings(match->nonStriker);
    if (UserBats()) Player_Stats::InningsPlayed(Player_Stats::InningsPlayed() + 2);
  } else {
    // The end has to be worked out before either field is overwritten, because the test compares
    // the dismissed player with the pair still in place.
    if (NewBatsmanAtNonStrikersEnd(*match, LastWicketPlayer))
      match->nonStriker = NextBatsmanSelected;
    else
      match->striker = NextBatsmanSelected;
    if (Batsman) {
      Write(Batsman, {1}, "(Not Out)");
      // After 3 wickets the newcomer goes to place 4, behind the openers at 0 and 1 and the
      // earlier replacements at 2 and 3.
      if (batting) Batsman->SetSiblingIndex(static_cast<std::size_t>(std::max(0, batting->WicketsLost + 1)));
    }
    BatsmanInInnings(NextBatsmanSelected);
    if (UserBats()) Player_Stats::InningsPlayed(Player_Stats::InningsPlayed() + 1);
  }
  Batsman = nullptr;
  // An empty pending player makes a repeated call return at the top, so nobody is counted in
  // twice.
  NextBatsmanSelected = std::make_shared<PF_Player>();
  LoadThePair(*match);
  Controller* delivery = Controller::Instance();
  if (delivery) delivery->BatsmanCelebrating = LastBatsmanSelected;
  isBatsmanSelected = true;

  const auto blocker = OpenBlocker();
  if (blocker == GUIMenuBlockers::BlockerMenus::bm_Inning_OpenerSelect && PF_NetworkController::MultiplayerBatting() &&
      match->striker && match->nonStriker)
    TellInningsStartChoice(match->striker->playerName, match->nonStriker->playerName);
  // The runners can still carry the run-out state and run count of the ball that took the wicket,
  // so both are reset before the next ball. The opener sheet is left out of this.
  if (blocker != GUIMenuBlockers::BlockerMenus::bm_Inning_OpenerSelect && match->PreviousBallDataStats &&
      match->PreviousBallDataStats->wicket != Wicket::None && delivery && delivery->battingShotSelection)
    for (BatsmanRunnerControl* runner : delivery->battingShotSelection->strinkerNonStriker)
      if (runner) {
        runner->CancelledRunout = false;
        runner->PlayerRunOut = false;
        runner->runCount = 0;
      }
  // After a stumping the striker may still be stepping back: both runners stand idle in the crease.
  if (match->PreviousBallDataStats && match->PreviousBallDataStats->wicket == Wicket::StumpOut && delivery &&
      delivery->battingShotSelection)
    for (BatsmanRunnerControl* runner : delivery->battingShotSelection->strinkerNonStriker)
      if (runner) runner->BackinCreaseToIdle();
  // In a multiplayer match the bowling phone may close only the wicket sheet from here. Offline
  // and on the batting phone any sheet may close, unless the match is on autoplay.
  const bool mayClose = !PF_NetworkController::MultiplayerMatch() || !PF_NetworkController::MultiplayerBowling() ||
                        blocker == GUIMenuBlockers::BlockerMenus::bm_WicketDown_BatsmanSelect;
  if (!mayClose || match->Autoplay) return;
  // The walk-in scene is skipped when the wicket fell on the over's last ball: at 19 balls 19 % 6
  // is 1 and it plays, at 18 it does not.
  if (blocker == GUIMenuBlockers::BlockerMenus::bm_WicketDown_BatsmanSelect && batting &&
      batting->BallsFaced % 6 != 0)
    if (CutSceneManager* scenes = CutSceneManager::Instance())
      scenes->EnableCutScene(CutSceneManager::CutSceneStyle::cs_BatsmanGoingIn);
  if (GUIMenuBlockers* blockers = GUIMenuBlockers::Instance()) blockers->HideBlockerMenu();
}

// The overrides set the two ends but not the pending player, so a batsman must already be pending
// or the call below returns at once. A null override leaves its end as it is.
void MatchData::BatsmanSelected(const PlayerRef& player1_mpOverride, const PlayerRef& player2_mpOverride) {
  if (MatchController* match = Match()) {
    if (player1_mpOverride) match->striker = player1_mpOverride;
    if (player2_mpOverride) match->nonStriker = player2_mpOverride;
  }
  BatsmanSelected();
}

void MatchData::FindBatsmanGOFromText(const std::string& name) {
  if (Object* row = MP_FindBatsmanGOFromText(name)) SelectBatsman(row);
}

MatchData::Object* MatchData::MP_FindBatsmanGOFromText(const std::string& name) const {
  return RowShowing(BattingteamEntriesGO, name);
}

// ---- Bowler selection ----

void MatchData::BowlerSelection() {
  MatchController* match = Match();
  if (!match) return;
  FastBowlerAvailability = true;
  SpinMedBowlerAvailability = true;
  const bool userBowls = UserBowls();
  const auto bowling = match->BowlingTeam();
  const auto batting = match->BattingTeam();
  if (MenuModesController::LimitedOvers()) {
    const bool oversLeft = batting && batting->BallsFaced / 6 < match->totalOvers;
    if (oversLeft || (match->SecondInningAboutToStart() && userBowls)) {
      // The cap is waived here because the plan may fall back to a bowler who has used up his
      // overs. Each call to GiveMeNextBowler spends one over of the plan while any is left.
      ChooseBowlerRow(At(BowlingteamEntriesGO, {GiveMeNextBowler()}), false);
      AllowTochooseBowler(userBowls);
    } else {
      AllowTochooseBowler(PF_NetworkController::MultiplayerMatch() && userBowls);
    }
  } else if (MenuModesController::FiveDayMatch()) {
    AllowTochooseBowler(userBowls);
    const int count = bowling ? static_cast<int>(bowling->BowlersList.size()) : 0;
    if (count > 0) {
      // The rotation wraps: with 5 bowlers, 4 is followed by 0. A user's own pick moves the
      // position, so the rotation goes on from there.
      currentBowlerTestMatch = (currentBowlerTestMatch + 1) % count;
      ChooseBowlerRow(At(BowlingteamEntriesGO, {currentBowlerTestMatch}), true);
    }
  }
  Show(At(BowlingTeamCard, {1}), userBowls);
}

int MatchData::GiveMeNextBowler() {
  // The plan runs in three stretches: fast, then spin or medium, then fast. Once they are spent,
  // no search is made and the last index goes to PlanFallback.
  if (OversOfFirstPatch > 0) {
    FindAFastBowler(BowlerUsed);
    --OversOfFirstPatch;
  } else if (OversOfSecondPatch > 0) {
    FindASpinnerOrMedBowler(BowlerUsed);
    --OversOfSecondPatch;
  } else if (OversofThirdPatch > 0) {
    FindAFastBowler(BowlerUsed);
    --OversofThirdPatch;
  }
  return PlanFallback(BowlerIndex);
}

// Keeps a bowler from two overs in a row: if the planned row is the one just used, the first other
// bowler under the cap takes over, and failing that, the first other bowler at all. Row numbers
// serve as indexes into BowlersList, so the two must share one order.
int MatchData::PlanFallback(int row) {
  const MatchController* match = Match();
  const auto bowling = match ? match->BowlingTeam() : nullptr;
  if (!bowling || !PreviousBowler || !BowlingteamEntriesGO ||
      PreviousBowler->parent() != BowlingteamEntriesGO)
    return row;
  const int previous = static_cast<int>(PreviousBowler->siblingIndex());
  if (row != previous) return row;
  const auto& list = bowling->BowlersList;
  const auto take = [&](bool withinCap) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (static_cast<int>(i) == previous || !list[i]) continue;
      if (withinCap && WholeOversBowled(*list[i]) >= OversPerBowler) continue;
      BowlerIndex = static_cast<int>(i);
      BowlerUsed = list[i];
      return true;
    }
    return false;
  };
  if (!take(true)) take(false);
  return BowlerIndex;
}

namespace {

// Returns an index into list, or -1. With lastFound the scan runs on and the last match stays:
// matches at 1, 4 and 6 give 6; without it the scan stops at 1. A bowler at the cap, or the one
// passed as last, is skipped.
template <class Qualifies>
int SearchBowlers(const PlayerList& list, const MatchData::PlayerRef& last, int cap, bool lastFound,
                  Qualifies&& qualifies) {
  int found = -1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& p = list[i];
    if (!p || !qualifies(*p)) continue;
    if (WholeOversBowled(*p) >= cap || (last && p->playerName == last->playerName)) continue;
    found = static_cast<int>(i);
    if (!lastFound) break;
  }
  return found;
}

}  // namespace

MatchData::BowlerSearch MatchData::TakeBowler(const PlayerRef& LastBowler, bool lastFound,
                                              bool (*qualifies)(const PF_Player&)) {
  const MatchController* match = Match();
  const auto bowling = match ? match->BowlingTeam() : nullptr;
  // NoSide is kept apart from NoneFound so that the callers widen the search only when there was a
  // side to search.
  if (!bowling) return BowlerSearch::NoSide;
  const int found = SearchBowlers(bowling->BowlersList, LastBowler, OversPerBowler, lastFound, qualifies);
  if (found < 0) return BowlerSearch::NoneFound;
  BowlerIndex = found;
  // LastBowler can be a reference to BowlerUsed itself, so this write has to come after the search
  // that reads it.
  BowlerUsed = bowling->BowlersList[static_cast<std::size_t>(found)];
  return BowlerSearch::Taken;
}

void MatchData::FindAFastBowler(const PlayerRef& LastBowler) {
  const auto fast = [](const PF_Player& p) { return FastType(p.playerBowlingData.bowlerType); };
  if (TakeBowler(LastBowler, true, fast) != BowlerSearch::NoneFound) return;
  FastBowlerAvailability = false;
  FindAnyBowler(LastBowler);
}

void MatchData::FindASpinnerOrMedBowler(const PlayerRef& LastBowler) {
  const auto spinOrMedium = [](const PF_Player& p) {
    return SpinOrMediumType(p.playerBowlingData.bowlerType);
  };
  if (TakeBowler(LastBowler, false, spinOrMedium) != BowlerSearch::NoneFound) return;
  SpinMedBowlerAvailability = false;
  FindAnyBowler(LastBowler);
}

void MatchData::FindAnyBowler(const PlayerRef& LastBowler) {
  // The result is dropped: if nobody qualifies, BowlerIndex keeps its old value, and PlanFallback
  // replaces it when it is the row just used.
  TakeBowler(LastBowler, false, [](const PF_Player&) { return true; });
}

void MatchData::SelectBowler(Object* Entry) {
  ChooseBowlerRow(Entry, true);
  // The row is sent on only if it is now the current one, and only from the bowling phone, so the
  // replay on the other phone does not echo.
  if (!Entry || Bowler != Entry || !PF_NetworkController::MultiplayerBowling()) return;
  if (const RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance()) sync->CallBowlerClickRPC(Read(Entry, {0}));
}

// The row that bowled the previous over is refused. In limited overs so is a row without a player
// and, when withinCap is set, a bowler whose overs are used up: with a cap of 4, 24 balls refuse
// him and 23 do not.
void MatchData::ChooseBowlerRow(Object* Entry, bool withinCap) {
  const MatchController* match = Match();
  if (!Entry || !match || Entry == PreviousBowler) return;
  const PlayerRef player = RowPlayer(match->BowlingTeam(), Entry);
  if (MenuModesController::LimitedOvers() && (!player || (withinCap && WholeOversBowled(*player) >= OversPerBowler))) return;
  if (Bowler) HighlightTextRow(Bowler, false, 7);
  HighlightTextRow(Entry, true, 7);
  NextBowlerSelected = player;
  Bowler = Entry;
  if (UserBowls()) currentBowlerTestMatch = static_cast<int>(Entry->siblingIndex());
}

MatchData::PlayerRef MatchData::FindBowlerSelected(const std::string& EntryName) const {
  const MatchController* match = Match();
  return match ? ByDisplayName(match->BowlingTeam(), EntryName) : nullptr;
}

void MatchData::BowlerSelected() {
  MatchController* match = Match();
  if (!match) return;
  const auto batting = match->BattingTeam();
  // A bowler can be confirmed only between overs: 0 or 18 balls pass, 20 do not.
  if (batting && batting->BallsFaced % 6 != 0) return;
  // Without a new choice the present bowler goes on; with neither, nothing is marked as selected.
  if (!Blank(NextBowlerSelected)) {
    LastBowlerSelected = NextBowlerSelected;
    match->bowler = NextBowlerSelected;
  } else if (!match->bowler) {
    return;
  }
  if (PF_NetworkController::MultiplayerBowling() && OpenBlocker() == GUIMenuBlockers::BlockerMenus::bm_Inning_BowlerSelect)
    TellInningsStartChoice(match->bowler->playerName, "");
  // This is what makes ChooseBowlerRow refuse the same row for the next over.
  PreviousBowler = Bowler;
  AllowTochooseBowler(false);
  if (!PF_NetworkController::MultiplayerMatch() && UserBats()) GetFieldForAI();
  isBowlerSelected = true;
}

void MatchData::BowlerSelected(const PlayerRef& player_Override) {
  if (player_Override) NextBowlerSelected = player_Override;
  BowlerSelected();
}

void MatchData::FindBowlerGOFromText(const std::string& name) {
  if (Object* row = RowShowing(BowlingteamEntriesGO, name)) SelectBowler(row);
}

MatchData::FieldList MatchData::FieldListForAI(MatchMode mode, int ballsFaced, int totalOvers) {
  if (mode == MatchMode::TestMatch) return FieldList::testMatch;
  // In a two-over match the second over, from 6 balls on, already gets the normal list.
  if (totalOvers == 2) return ballsFaced > 5 ? FieldList::normal : FieldList::powerPlay;
  if (totalOvers <= 0) return FieldList::powerPlay;
  // Whole overs again: in a 20-over match, 29 balls are 4 overs or 20 percent, still powerPlay; 30
  // are 25 percent, moderate; 102 are 85 percent, normal.
  const float p = static_cast<float>(ballsFaced / 6) / static_cast<float>(totalOvers) * 100.0f;
  if (p <= 20.0f) return FieldList::powerPlay;
  if (p <= 80.0f) return FieldList::moderate;
  return FieldList::normal;
}

int MatchData::DrawFieldPreset(std::size_t count) {
  // Tells the caller there is nothing to draw. Otherwise the result is used as an index, which
  // needs Range to leave out its upper bound.
  if (count == 0) return -1;
  return platform::Random::Range(0, static_cast<int>(count));
}

void MatchData::GetFieldForAI() {
  const MatchController* match = Match();
  const auto batting = match ? match->BattingTeam() : nullptr;
  FielderManager* field = FielderManager::Instance();
  if (!batting || !field) return;
  const FieldList list =
      FieldListForAI(MenuModesController::matchMode, batting->BallsFaced, match->totalOvers);
  const std::vector<FielderManager::FieldData>& presets = FieldPresets(*field, list);
  const int drawn = DrawFieldPreset(presets.size());
  if (drawn < 0) {
    platform::Log::Warning("the computer's field list {} is empty; the field stays", static_cast<int>(list));
    return;
  }
  field->SetFieldFOrAI(presets[static_cast<std::size_t>(drawn)]);
}

const std::vector<FielderManager::FieldData>& MatchData::FieldPresets(const FielderManager& field,
                                                                      FieldList list) {
  switch (list) {
    case FieldList::powerPlay:
      return field.powerPlayFieldsForStadium;
    case FieldList::moderate:
      return field.moderateFieldsForStadium;
    case FieldList::normal:
      return field.normalFieldsForStadium;
    case FieldList::testMatch:
      break;
  }
  return field.testMatchFieldsForStadium;
}
