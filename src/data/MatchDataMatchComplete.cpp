// The end of a limited-overs match: the result screen, its rewards, their doubling, and the two
// multiplayer interruptions that end a match early.
#include <string>

#include "data/CareerStore.h"
#include "data/MatchData.h"
#include "data/MatchDataInternal.h"
#include "data/Player_Stats.h"
#include "economy/AdsManagerQW.h"
#include "economy/AnalyticsController.h"
#include "economy/CurrencyManager.h"
#include "menus/PopUpsManager.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/Random.h"
#include "presentation/CutSceneManager.h"

using namespace match_data_internal;

namespace {

using Side = MatchController::InningType;

// The screen's body (child 1 of child 0) and its groups.
enum Group { kHeader = 0, kRewards = 1, kManOfTheMatch = 2, kMyInnings = 3, kTheirInnings = 4, kExtras = 5 };

SceneObject* Body(SceneObject* screen) {
  return At(screen, {0, 1});
}

SceneObject* GroupOf(SceneObject* screen, Group group) {
  return At(Body(screen), {group});
}

std::string ScoreLine(const CurrentMatchTeam& team) {
  return Score(team.RunsScored, team.WicketsLost) + " IN " + ScoreFormat::Overs(team.BallsFaced) + " OVERS.";
}

// A side's title-bar entry and team line.
void WriteSide(SceneObject* titleSide, SceneObject* teamLine, const CurrentMatchTeam& team) {
  Write(titleSide, {0}, ScoreFormat::Upper(team.TeamName));
  Paint(ImageAt(titleSide, {1}), TeamFlags::Rectangular(team.TeamName));
  Write(teamLine, {0}, ScoreFormat::Upper(team.TeamName));
  Paint(ImageAt(teamLine, {1}), TeamFlags::Square(team.TeamName));
  Write(teamLine, {2}, ScoreLine(team));
}

// A batsman who has not faced a ball leaves the row as it was. Rows are only ever switched on
// here, so one meant to stay empty must already be inactive.
void FillBatsmanRow(SceneObject* row, const MatchData::PlayerRef& player) {
  if (!row || !Named(player) || player->_currentMatchBattingStats->BallsFaced < 1) return;
  const CM_BattingStats& s = *player->_currentMatchBattingStats;
  Write(row, {0}, ScoreFormat::Upper(player->DisplayThisName));
  Write(row, {1}, ScoreFormat::Whole(s.runScored));
  Write(row, {2}, "(" + ScoreFormat::Whole(s.BallsFaced) + ")");
  row->SetActive(true);
}

void FillBowlerRow(SceneObject* row, const MatchData::PlayerRef& player) {
  if (!row || !Named(player) || player->_currentMatchBowlingStats->Ballsdelivered < 1) return;
  const CM_BowlingStats& s = *player->_currentMatchBowlingStats;
  Write(row, {0}, ScoreFormat::Upper(player->DisplayThisName));
  Write(row, {1}, ScoreFormat::Whole(s.runsGiven) + "/" + ScoreFormat::Whole(s.wicketsScored));
  Write(row, {2}, BowlerOvers(s.Ballsdelivered));
  row->SetActive(true);
}

std::string WicketsMargin(int inHand, bool alwaysPlural) {
  return ScoreFormat::Whole(inHand) + (inHand < 2 && !alwaysPlural ? " WICKET" : " WICKETS");
}

Currency* Wallet() {
  CurrencyManager* manager = CurrencyManager::GetInstance();
  return manager ? &manager->myWallet : nullptr;
}

// get and set can be two overloads of one name, as in the calls below: the parameter types pick
// the right one. The plain count and the one under the team's key rise together.
void CountCareer(int (*get)(), void (*set)(int), std::string_view teamKey, const std::string& team) {
  set(get() + 1);
  CareerStore::Add(Player_Stats::StatsKey(teamKey, team), 1);
}

}  // namespace

// The order matters. The summary and both playing orders are completed first, then the screen is
// filled, and the end is reported last, because filling pays the reward only while the end is
// unreported and also sets the result that picks the advert.
void MatchData::MatchCompleteUpdates() {
  MatchController* match = Match();
  if (!match) return;
  if (MenuModesController::FiveDayMatch()) {
    TestMatchCompleteUpdates();
    return;
  }
  match->isMatchComplete = true;
  MatchCompleteSummaryUpdates();
  if (const auto batting = match->BattingTeam()) FillRemainingBattingOrder(*batting);
  if (const auto bowling = match->BowlingTeam()) FillRemainingBowlingOrder(*bowling);
  Show(TestMatchCompleteGO, false);
  Show(MatchCompleteGO, true);
  FillMatchCompleteScreen(*match);
  ReportMatchEnd();
}

// Both sides must be known or nothing is written. When the names differ, the outcome is read from
// the winning team; when they are equal, the user's role in the innings decides instead.
void MatchData::FillMatchCompleteScreen(MatchController& match) {
  if (!match.myTeam || !match.enemyTeam) return;
  CurrentMatchTeam& mine = *match.myTeam;
  CurrentMatchTeam& theirs = *match.enemyTeam;
  SceneObject* screen = MatchCompleteGO;
  WriteSide(At(screen, {0, 0, 1}), At(GroupOf(screen, kMyInnings), {2}), mine);
  WriteSide(At(screen, {0, 0, 2}), At(GroupOf(screen, kTheirInnings), {2}), theirs);
  Paint(ImageAt(GroupOf(screen, kRewards), {1, 0}), TeamFlags::Square(mine.TeamName));
  Paint(ImageAt(GroupOf(screen, kRewards), {2, 0}), TeamFlags::Square(theirs.TeamName));
  // The top-three lists are brought up to date before anything below reads them: the performer
  // rows take entries 0 and 1, and the man of the match is entry 0.
  for (CurrentMatchTeam* side : {&mine, &theirs}) {
    UpdateTopThreeBatsmen(*side);
    UpdateTopThreeBowlers(*side);
  }
  FillPerformerRows(mine, theirs, GroupOf(screen, kMyInnings));
  FillPerformerRows(theirs, mine, GroupOf(screen, kTheirInnings));
  if (mine.TeamName != theirs.TeamName)
    DecideResult(match);
  else
    DecideSameNameResult(match);
  if (PF_NetworkController::MultiplayerMatch() || match.isFakeMultiplayer)
    Show(At(GroupOf(screen, kExtras), {0}), false);
}

// Rows 0 and 1 of a group: the batting side's best batsmen and the other side's best bowlers.
void MatchData::FillPerformerRows(const CurrentMatchTeam& batting, const CurrentMatchTeam& bowling, Object* group) {
  for (int k = 0; k < 2; ++k) {
    FillBatsmanRow(At(group, {0, k}), batting._TopThreeBatsmen[static_cast<std::size_t>(k)]);
    FillBowlerRow(At(group, {1, k}), bowling._TopThreeBowlers[static_cast<std::size_t>(k)]);
  }
}

// One draw settles the man of the match: 0 to 4 picks a batsman, anything higher a bowler. With a
// winner, both candidates come from the winning side; in a tie, they are the user's best batsman
// and the opponent's best bowler.
void MatchData::DecideResult(MatchController& match) {
  const int r = platform::Random::Range(0, 10);
  SceneObject* header = GroupOf(MatchCompleteGO, kHeader);
  const TeamRef winner = match.WinningTeam;
  // No winner means a tie: header children 0 to 2, which a decided match fills with flag, margin
  // and verdict, give way to child 3. The early return keeps the code below from using a null
  // winner.
  if (!winner) {
    for (int child : {0, 1, 2}) Show(At(header, {child}), false);
    Show(At(header, {3}), true);
    ShowManOfTheMatch(r <= 4 ? match.myTeam->_TopThreeBatsmen[0] : match.enemyTeam->_TopThreeBowlers[0]);
    SetReward(75, 2, 75, false);
    return;
  }
  const bool won = winner == match.myTeam;
  Write(header, {2}, won ? "VICTORY!" : "YOU LOST!");
  Paint(ImageAt(header, {0}), TeamFlags::Square(winner->TeamName));
  ShowManOfTheMatch(r <= 4 ? winner->_TopThreeBatsmen[0] : winner->_TopThreeBowlers[0]);
  const TeamRef batting = match.BattingTeam();
  const TeamRef bowling = match.BowlingTeam();
  std::string margin;
  // At the end the batting side is the one that chased. If the bowling side won, its lead is the
  // margin: 160 against 150 gives "10 RUNS". If the chasers won with 4 wickets down, 10 - 4 gives
  // "6 WICKETS".
  if (winner == bowling && batting) {
    const int runs = bowling->RunsScored - batting->RunsScored;
    margin = ScoreFormat::Whole(runs) + (runs < 2 ? " RUN" : " RUNS");
  } else if (winner == batting) {
    margin = WicketsMargin(10 - winner->WicketsLost, false);
  }
  Write(header, {1}, ScoreFormat::Upper(winner->TeamName) + " WON BY " + margin);
  if (won)
    SetReward(100, 3, 100, true);
  else
    SetReward(50, 1, 50, false);
}

// Both sides bear one name (a multiplayer match can): the outcome follows the user's role.
void MatchData::DecideSameNameResult(MatchController& match) {
  // WinnerIs names a role in the final innings, so it is compared with the user's own role: a user
  // who bowls wins on "bowl" and loses on "bat". Any other value leaves both flags false, which is
  // shown as a tie.
  const bool bowls = match.myInningType == Side::Bowling, bats = match.myInningType == Side::Batting;
  const bool win = (bowls && match.WinnerIs == "bowl") || (bats && match.WinnerIs == "bat");
  const bool loss = (bowls && match.WinnerIs == "bat") || (bats && match.WinnerIs == "bowl");
  SceneObject* header = GroupOf(MatchCompleteGO, kHeader);
  const TeamRef batting = match.BattingTeam();
  const TeamRef bowling = match.BowlingTeam();
  if (win || loss) {
    Write(header, {2}, win ? "VICTORY!" : "YOU LOST!");
    Paint(ImageAt(header, {0}), TeamFlags::Square((win ? match.myTeam : match.enemyTeam)->TeamName));
  } else {
    for (int child : {0, 1, 2}) Show(At(header, {child}), false);
    Show(At(header, {3}), true);
  }
  const bool multiplayer = PF_NetworkController::MultiplayerMatch();
  // A multiplayer match draws nothing and r stays 0, so the choice follows from the match alone.
  // There "bat" takes the batting side's best bowler and "bowl" the bowling side's best batsman;
  // offline, a draw of 5 or more takes the bowler and a lower one the batsman.
  const int r = multiplayer ? 0 : platform::Random::Range(0, 10);
  if (match.WinnerIs == "bat" && batting)
    ShowManOfTheMatch(multiplayer || r >= 5 ? batting->_TopThreeBowlers[0] : batting->_TopThreeBatsmen[0]);
  else if (match.WinnerIs == "bowl" && bowling)
    ShowManOfTheMatch(!multiplayer && r >= 5 ? bowling->_TopThreeBowlers[0] : bowling->_TopThreeBatsmen[0]);
  else if (multiplayer && batting)
    ShowManOfTheMatch(batting->_TopThreeBatsmen[0]);
  else if (!multiplayer)
    ShowManOfTheMatch(r <= 4 ? match.myTeam->_TopThreeBatsmen[0] : match.enemyTeam->_TopThreeBowlers[0]);
  // The margin goes by WinningTeam and the printed name by WinnerIs, so the two must point at the
  // same side. With 9 wickets down the singular is written directly, which leaves WicketsMargin
  // only counts of 2 or more here.
  if (batting && bowling && (match.WinnerIs == "bat" || match.WinnerIs == "bowl")) {
    std::string margin;
    if (match.WinningTeam == bowling)
      margin = ScoreFormat::Whole(bowling->RunsScored - batting->RunsScored) + " RUNS";
    else if (match.WinningTeam == batting && batting->WicketsLost == 9)
      margin = "1 WICKET";
    else if (match.WinningTeam == batting && 10 - batting->WicketsLost > 1)
      margin = WicketsMargin(10 - batting->WicketsLost, true);
    const TeamRef named = match.WinnerIs == "bat" ? batting : bowling;
    Write(header, {1}, ScoreFormat::Upper(named->TeamName) + " WON BY " + margin);
  }
  if (win)
    SetReward(100, 3, 100, true);
  else if (loss)
    SetReward(50, 1, 50, false);
  else
    SetReward(75, 1, 75, false);
}

void MatchData::ShowManOfTheMatch(const PlayerRef& player) {
  if (!Named(player)) return;
  ManofTheMatch_player = player;
  const std::string text = player->DisplayThisName + " (" + player->teamName + ")";
  Write(GroupOf(MatchCompleteGO, kManOfTheMatch), {1}, text);
  Write(ManofTheMatch_TMC, text);
}

// The amounts shown, the gold balls credited now, and the doubled amounts a video pays to.
void MatchData::SetReward(int shownBalls, int shownTrophies, int credit, bool win) {
  SceneObject* rewards = GroupOf(MatchCompleteGO, kRewards);
  Write(rewards, {3, 1}, ScoreFormat::Whole(shownBalls));
  Write(rewards, {4, 1}, ScoreFormat::Whole(shownTrophies));
  // The fields hold the reward after doubling, not the amount to add: a win shown as 100 balls and
  // 3 trophies stores 200 and 6.
  goldBalls = 2 * shownBalls;
  trophies = 2 * shownTrophies;
  GameWinAdShow = win;
  // Filling the screen again after the end was reported renews the texts and fields but pays
  // nothing more.
  if (matchEndReported_) return;
  CreditGoldBallsUpTo(credit);
}

// target is the match's total, not an increment: after 3 trophies a target of 6 adds 3, and
// repeating it adds none. Without a wallet the credited total stays put, so a later call still
// pays the whole difference.
void MatchData::CreditTrophiesUpTo(int target) {
  const int credit = target - creditedTrophies_;
  Currency* wallet = Wallet();
  if (credit <= 0 || !wallet) return;
  wallet->IncreaseTrophies(credit);
  creditedTrophies_ = target;
}

// Follows the same rule for gold balls: a win credits 100, and a doubling to 200 then adds only
// 100. A lower or equal target is ignored.
void MatchData::CreditGoldBallsUpTo(int target) {
  const int credit = target - creditedGoldBalls_;
  if (credit <= 0) return;
  Currency* wallet = Wallet();
  if (!wallet) return;
  wallet->IncreaseBalls(credit);
  creditedGoldBalls_ = target;
}

// Once per match: the backend's refresh, the interstitial by the result, the banner, the event.
void MatchData::ReportMatchEnd() {
  if (matchEndReported_) return;
  // The flag goes up before the calls below, so a repeat that comes while they run stops at the
  // check above. It also ends the crediting in SetReward, which is why the screen must be filled
  // earlier.
  matchEndReported_ = true;
  if (MatchController* match = Match()) match->MatchCompleteData();
  if (AdsManagerQW* ads = AdsManagerQW::Instance()) {
    if (GameWinAdShow)
      ads->ShowGameWinAd();
    else
      ads->ShowGameLoseAd();
    ads->ShowBannerAd();
  }
  if (AnalyticsController* analytics = AnalyticsController::GetInstance()) analytics->MatchEnded();
}

// goldBalls and trophies already hold doubled amounts from SetReward, so nothing is multiplied
// here. After a win the wallet has been credited 100 and the target is 200; repeating the call
// would credit nothing.
void MatchData::DoubleTheReward() {
  SceneObject* rewards = GroupOf(MatchCompleteGO, kRewards);
  Write(rewards, {3, 1}, ScoreFormat::Whole(goldBalls));
  Write(rewards, {4, 1}, ScoreFormat::Whole(trophies));
  if (PopUpsManager* popUps = PopUpsManager::Instance()) {
    Write(popUps->msg, ScoreFormat::Whole(goldBalls));
    Write(popUps->msgTrophy, ScoreFormat::Whole(trophies));
  }
  // The screens show the doubled amount as the whole reward, so the wallet gets what it lacks.
  CreditGoldBallsUpTo(goldBalls);
  Write(GoldballsText_MCS, ScoreFormat::Whole(goldBalls));
  Show(doubleRewardBtn, false);
  Show(DoubleRewardBtn_MCS, false);
}

// After a forfeit the fields hold single amounts, 100 and 3, so the doubling happens here, unlike
// on the result screen. With only the forfeit's reward credited so far, the targets 200 and 6 add
// 100 balls and 3 trophies.
void MatchData::DoubleTheRewardOtherplayerLeft() {
  if (PopUpsManager* popUps = PopUpsManager::Instance()) Write(popUps->msg, ScoreFormat::Whole(2 * goldBalls));
  CreditGoldBallsUpTo(2 * goldBalls);
  CreditTrophiesUpTo(2 * trophies);
  Write(GoldBallsText, ScoreFormat::Whole(2 * goldBalls));
  Write(TrophiesText, ScoreFormat::Whole(2 * trophies));
  Show(doubleRewardBtn2, false);
}

// The first steps of both interruptions: the connection is marked lost and the match's panels go,
// with any cut-scene and its skip control, which would otherwise run on over the screen.
void MatchData::LeaveMatchScreens() {
  if (CutSceneManager* scenes = CutSceneManager::Instance()) scenes->DisableAllCutScenes();
  if (PF_NetworkController* network = PF_NetworkController::Instance()) network->isInternetDisconnected = true;
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) {
    gates->MP_HideBlockerMenuParent();
    gates->DisableGameplayPanel();
    gates->SwitchMultiplayerWait(false);
  }
  Show(PauseScreenGO, false);
}

void MatchData::MP_OtherPlayerLeftMatch() {
  const MatchController* match = Match();
  // The flag is set only once the match and the user's team are known, so a call that comes too
  // early does not use up the single count.
  if (opponentLeftCounted_ || !match || !match->myTeam) return;
  opponentLeftCounted_ = true;
  LeaveMatchScreens();
  Show(ForfeitScreen_GO, true);
  const std::string& team = match->myTeam->TeamName;
  Paint(ForfeitScreen_TeamFlag, TeamFlags::Rectangular(team));
  Write(ForfeitScreen_TeamName, team);
  Write(ForfeitScreen_WinDetails, "Team " + team + " wins!");
  Write(GoldBallsText, "100");
  Write(TrophiesText, "3");
  goldBalls = 100;
  trophies = 3;
  // Adding the running total to the target pays the full 100 even when gold balls were credited
  // before: with 50 credited, the target is 150.
  CreditGoldBallsUpTo(creditedGoldBalls_ + goldBalls);
  // The screen shows the trophies won; they reach the wallet as the gold balls do.
  CreditTrophiesUpTo(trophies);
  CountCareer(Player_Stats::MultiplayerMatchesWon, Player_Stats::MultiplayerMatchesWon,
              Player_Stats::key_multiplayerMatchesWonWRTTeam, team);
}

void MatchData::MP_MyInternetDisconnected() {
  const MatchController* match = Match();
  if (disconnectCounted_ || !match || !match->myTeam) return;
  disconnectCounted_ = true;
  LeaveMatchScreens();
  if (!(ForfeitScreen_GO && ForfeitScreen_GO->activeSelf())) Show(MyInternetDisconnected_GO, true);
  const std::string& team = match->myTeam->TeamName;
  Paint(MyInternetDisconnected_TeamFlag, TeamFlags::Rectangular(team));
  Write(MyInternetDisconnected_TeamName, team);
  CountCareer(Player_Stats::MultiplayerMatchesLost, Player_Stats::MultiplayerMatchesLost,
              Player_Stats::key_multiplayerMatchesLostWRTTeam, team);
}

void MatchData::ActivateManOfTheMatchCutscene() {
  CutSceneManager* scenes = CutSceneManager::Instance();
  // Leaving before the summary is hidden matters: with no manager there is no scene whose end
  // could bring it back.
  if (!scenes) return;
  // The result comes back at the cut-scene's end; over it, the scene would not be seen.
  Show(MatchCompleteSummaryGO, false);
  scenes->EnableCutScene(CutSceneManager::CutSceneStyle::cs_ManOfTheMatch);
}
