// The end of a five-day match: the result screen with its sides, scorecard buttons, man of the
// match and one card per innings played.
#include <string>

#include "data/MatchData.h"
#include "data/MatchDataInternal.h"
#include "hud/ScreenParts.h"
#include "platform/Random.h"

using namespace match_data_internal;

namespace {

using Inning = MatchController::InningNumber;
using PlayerRef = MatchData::PlayerRef;
using TeamRef = MatchData::TeamRef;

// The first named player of the lists, in order.
PlayerRef FirstOf(std::initializer_list<const CurrentMatchTeam::TopThree*> lists) {
  // Only slot 0 of each list is tested: an unnamed leader sends the search to the next list, not
  // to slot 1 of the same one. The result is nullptr when no list has a named leader.
  for (const CurrentMatchTeam::TopThree* list : lists)
    if (list && Named((*list)[0])) return (*list)[0];
  return nullptr;
}

// One innings on a card: the side's score, its best batsman and the other side's best bowler.
struct CardLine {
  // Not owned: the TeamRef it was taken from must outlive the line. The lines here are temporaries
  // used up within one FillCard call.
  const CurrentMatchTeam* team;
  int runs, wickets;
  std::string suffix;
  PlayerRef batsman;
  // Chooses which statistics FillCard reads: the _I1 record when true, the current one when false.
  // It must match the list the batsman was taken from, or the card pairs a player with figures
  // from another innings.
  bool batsmanFirstInnings;
  PlayerRef bowler;
  bool bowlerFirstInnings;
};

// A null card or team leaves the card untouched, including whether it is active, so callers may
// pass innings whose side is not set. In the index paths, 2 leads to the side, 0 to the batsman
// and 1 to the bowler.
void FillCard(SceneObject* card, const CardLine& line) {
  if (!card || !line.team) return;
  Write(card, {2, 0}, line.team->TeamName);
  Paint(ImageAt(card, {2, 1}), TeamFlags::Square(line.team->TeamName));
  Write(card, {2, 2}, Score(line.runs, line.wickets) + line.suffix);
  if (Named(line.batsman)) {
    const auto stats = line.batsmanFirstInnings ? line.batsman->_currentMatchBattingStats_I1
                                                : line.batsman->_currentMatchBattingStats;
    Write(card, {0, 0, 0}, line.batsman->DisplayThisName);
    // The name stands even when the player has no statistics record; only the figures are then
    // left as they were.
    if (stats) {
      Write(card, {0, 0, 1}, ScoreFormat::Whole(stats->runScored));
      Write(card, {0, 0, 2}, "(" + ScoreFormat::Whole(stats->BallsFaced) + ")");
    }
  }
  if (Named(line.bowler)) {
    const auto stats = line.bowlerFirstInnings ? line.bowler->_currentMatchBowlingStats_I1
                                               : line.bowler->_currentMatchBowlingStats;
    Write(card, {1, 0, 0}, line.bowler->DisplayThisName);
    if (stats) {
      Write(card, {1, 0, 1}, Score(stats->runsGiven, stats->wicketsScored));
      Write(card, {1, 0, 2}, BowlerOvers(stats->Ballsdelivered));
    }
  }
  card->SetActive(true);
}

// Takes the side's live score and leaders. A null team yields zeros and a null pointer, which
// FillCard then ignores; a null bowledAt only leaves the bowler out.
CardLine Current(const TeamRef& team, const TeamRef& bowledAt, std::string suffix) {
  return {team.get(), team ? team->RunsScored : 0, team ? team->WicketsLost : 0, std::move(suffix),
          team ? team->_TopThreeBatsmen[0] : nullptr, false, bowledAt ? bowledAt->_TopThreeBowlers[0] : nullptr,
          false};
}

// The same line built from the _I1 fields, which hold a side's first innings once its live fields
// serve the second.
CardLine FirstInnings(const TeamRef& team, const TeamRef& bowledAt, std::string suffix) {
  return {team.get(), team ? team->RunsScored_I1 : 0, team ? team->WicketsLost_I1 : 0, std::move(suffix),
          team ? team->_TopThreeBatsmen_I1[0] : nullptr, true,
          bowledAt ? bowledAt->_TopThreeBowlers_I1[0] : nullptr, true};
}

// Both marks can appear together: declared and followOn give " (dec) (f/o)".
std::string Suffix(const TeamRef& team, bool declared, bool followOn = false) {
  if (!team) return {};
  return std::string(declared ? " (dec)" : "") + (followOn ? " (f/o)" : "");
}

}  // namespace

// The order matters. FillTestMatchCompleteScreen copies the texts of VicOrLoss and SummaryText, so
// the summary update runs before it, and the top-three lists are refreshed before the man of the
// match and the cards read their leaders.
void MatchData::TestMatchCompleteUpdates() {
  MatchController* match = Match();
  if (!match) return;
  match->isMatchComplete = true;
  MatchCompleteSummaryUpdates();
  if (const auto batting = match->BattingTeam()) FillRemainingBattingOrder(*batting);
  if (const auto bowling = match->BowlingTeam()) FillRemainingBowlingOrder(*bowling);
  for (const auto& side : {match->myTeam, match->enemyTeam}) {
    if (!side) continue;
    UpdateTopThreeBatsmen(*side);
    UpdateTopThreeBowlers(*side);
  }
  Show(MatchCompleteGO, false);
  Show(TestMatchCompleteGO, true);
  // A five-day match credits no reward: the summary shows none, and no video can double it.
  for (const Text* amount : {GoldballsText_MCS, GoldTrophiesText_MCS})
    Show(amount ? amount->object().parent() : nullptr, false);
  Show(DoubleRewardBtn_MCS, false);
  FillTestMatchCompleteScreen(*match);
  // The flag keeps a repeated call from counting the result twice; the rest of the method,
  // ReportMatchEnd included, runs on each call.
  if (!fiveDayResultCounted_) {
    fiveDayResultCounted_ = true;
    match->WinningTeamRecordManage();
  }
  ReportMatchEnd();
  FillInningsCards(*match);
}

// Returns early unless both sides are set, which TestMatchManOfTheMatch relies on when it
// dereferences them.
void MatchData::FillTestMatchCompleteScreen(MatchController& match) {
  if (!match.myTeam || !match.enemyTeam) return;
  const std::string& mine = match.myTeam->TeamName;
  const std::string& theirs = match.enemyTeam->TeamName;
  Write(LeftTeamName_TMC, ScoreFormat::Upper(mine));
  Paint(LeftTeamFlag_TMC, TeamFlags::Rectangular(mine));
  Write(RightTeamName_TMC, ScoreFormat::Upper(theirs));
  Paint(RightTeamFlag_TMC, TeamFlags::Rectangular(theirs));
  Paint(Scorecard_LeftCircularFlag_TMC, TeamFlags::Square(mine));
  Paint(Scorecard_RightCircularFlag_TMC, TeamFlags::Square(theirs));
  Write(Vic_Lose_Heading_TMC, VicOrLoss ? VicOrLoss->text() : std::string());
  Write(vic_Lose_Summary_TMC, SummaryText ? SummaryText->text() : std::string());

  const bool userBats = match.BattingTeam() == match.myTeam;
  // Buttons are only switched on here, never off. The first innings shows two, the batting side's
  // batting and the other side's bowling; the second shows four, the third six and the fourth all
  // eight.
  switch (match.CurrentInning) {
    case Inning::FirstInning:
      Show(userBats ? fir_InningBattingButton_MyTeam : fir_InningBattingButton_EnemyTeam, true);
      Show(userBats ? fir_InningBowlingButton_EnemyTeam : fir_InningBowlingButton_MyTeam, true);
      break;
    case Inning::FourthInning:
      for (Object* button : {sec_InningBattingButton_MyTeam, sec_InningBowlingButton_MyTeam,
                             sec_InningBattingButton_EnemyTeam, sec_InningBowlingButton_EnemyTeam})
        Show(button, true);
      [[fallthrough]];
    case Inning::SecondInning:
    case Inning::ThirdInning:
      for (Object* button : {fir_InningBattingButton_MyTeam, fir_InningBowlingButton_MyTeam,
                             fir_InningBattingButton_EnemyTeam, fir_InningBowlingButton_EnemyTeam})
        Show(button, true);
      // The second and fourth innings stop here. In the third, only one side has batted twice, so
      // just its second batting button and the opponent's second bowling button are added.
      if (match.CurrentInning != Inning::ThirdInning) break;
      Show(userBats ? sec_InningBowlingButton_EnemyTeam : sec_InningBattingButton_EnemyTeam, true);
      Show(userBats ? sec_InningBattingButton_MyTeam : sec_InningBowlingButton_MyTeam, true);
      break;
  }
  if (mine != theirs) TestMatchManOfTheMatch(match);
}

// One draw decides the kind of player: 4 or less looks for a batsman, anything higher for a
// bowler.
void MatchData::TestMatchManOfTheMatch(MatchController& match) {
  const CurrentMatchTeam& me = *match.myTeam;
  const CurrentMatchTeam& them = *match.enemyTeam;
  const int r = platform::Random::Range(0, 10);
  // With a winner only its own players are considered, the latest innings' leader before the first
  // innings' one. The drawn layout below is skipped.
  if (const TeamRef winner = match.WinningTeam) {
    Paint(WinningTeamFlag_TMC, TeamFlags::Square(winner->TeamName));
    ShowManOfTheMatch(r <= 4 ? FirstOf({&winner->_TopThreeBatsmen, &winner->_TopThreeBatsmen_I1})
                             : FirstOf({&winner->_TopThreeBowlers, &winner->_TopThreeBowlers_I1}));
    GameWinAdShow = winner == match.myTeam;
    return;
  }
  // Without a winner both sides are searched, batsmen starting with the user's side and bowlers
  // with the opponent's.
  PlayerRef chosen = r <= 4 ? FirstOf({&me._TopThreeBatsmen, &me._TopThreeBatsmen_I1, &them._TopThreeBatsmen,
                                       &them._TopThreeBatsmen_I1})
                            : FirstOf({&them._TopThreeBowlers, &them._TopThreeBowlers_I1, &me._TopThreeBowlers,
                                       &me._TopThreeBowlers_I1});
  // When no list has a named leader, the first of a side's eleven stands in: the opponent's after
  // a batting draw, the user's after a bowling one. An empty eleven leaves chosen null.
  if (!chosen) {
    const PlayerList& eleven = r <= 4 ? them.Playing11 : me.Playing11;
    if (!eleven.empty()) chosen = eleven.front();
  }
  ShowManOfTheMatch(chosen);
  // The heading and summary were filled just before by FillTestMatchCompleteScreen; they and the
  // winner's flag give way to the drawn text.
  ScreenParts::ShowWidget(vic_Lose_Summary_TMC, false);
  ScreenParts::ShowWidget(Vic_Lose_Heading_TMC, false);
  if (WinningTeamFlag_TMC) WinningTeamFlag_TMC->object().SetActive(false);
  Show(MatchDrawnText_TMC, true);
  GameWinAdShow = false;
}

// Up to the second innings each side has batted at most once, so its live fields are its first
// innings. From the third on, the first two cards must read the _I1 fields, because the live ones
// now describe the second innings.
void MatchData::FillInningsCards(const MatchController& match) {
  const TeamRef& first = match.FirstInningsTeam;
  const TeamRef& second = match.SecondInningsTeam;
  const bool late = match.CurrentInning == Inning::ThirdInning || match.CurrentInning == Inning::FourthInning;
  if (!late) {
    FillCard(FirstInningGO_TMC, Current(first, second, Suffix(first, first && first->Inn1Declare)));
    // A match that ends in the first innings leaves the second card as it was.
    if (match.CurrentInning == Inning::SecondInning)
      FillCard(SecondInningGO_TMC, Current(second, first, Suffix(second, second && second->Inn1Declare)));
    return;
  }
  FillCard(FirstInningGO_TMC, FirstInnings(first, second, Suffix(first, first && first->Inn1Declare)));
  FillCard(SecondInningGO_TMC, FirstInnings(second, first, Suffix(second, second && second->Inn1Declare,
                                                                  second && second->FollowOn)));
  // The later innings have their own team references because a follow-on sends the second side in
  // again at once, so the third innings need not belong to the side that batted first.
  const TeamRef& third = match.ThirdInningsTeam;
  const TeamRef& fourth = match.FourthInningsTeam;
  FillCard(ThirdInningGO_TMC, Current(third, fourth, Suffix(third, third && third->Inn2Declare)));
  if (match.CurrentInning == Inning::FourthInning) FillCard(FourthInningGO_TMC, Current(fourth, third, ""));
}
