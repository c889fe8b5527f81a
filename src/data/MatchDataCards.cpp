/*
 * Fills and toggles the player and team cards: career figures of one player, the card of one
 * batsman's current innings, and the full batting and bowling scorecards of a side. The show
 * methods at the end reset a card, fill it from the current match, then swap it with the screen it
 * covers. The fillers read either the live figures or the _I1 snapshot, as UseSnapshot decides.
 * Scene paths are child indexes, so the scene layout and these paths must change together; a path
 * that leads nowhere is skipped silently.
 */
#include "data/MatchData.h"

#include <algorithm>

#include "data/BatsmanData.h"
#include "data/BowlerData.h"
#include "data/MatchDataInternal.h"
#include "data/ScoreFormat.h"
#include "hud/GUIMenuBlockers.h"
#include "menus/MenuModesController.h"
#include "platform/SceneObject.h"

using namespace match_data_internal;

// ---- Career cards ----

void MatchData::BatsmandStatsCard(const PlayerRef& player) {
  if (!player || !BatsmanStatsGO) return;
  Write(BatsmanStatsGO, {0, 0, 0}, player->DisplayThisName);
  Paint(ImageAt(BatsmanStatsGO, {0, 0, 2}), TeamFlags::Square(player->teamName));
  // Career figures are keyed by playerName, while the card shows DisplayThisName, so the two must
  // not be swapped.
  const auto value = [&](std::string_view key) {
    return BatsmanData::GetKeyValue<int>(key, player->playerName);
  };
  const int runs = value(BatsmanData::key_runsScored);
  const int outs = value(BatsmanData::key_noOfTimesDismissed);
  // Entry i lands in child i of the card's list, so the order here is the order on screen. With no
  // dismissals the average is the run total itself: 120 runs without being out shows 120 and never
  // divides by zero.
  const std::string rows[] = {
      ScoreFormat::Whole(value(BatsmanData::key_inningsPlayed)),
      ScoreFormat::Whole(runs),
      outs == 0 ? ScoreFormat::Whole(runs) : ScoreFormat::RoundedRate(runs, outs, 1.0f),
      ScoreFormat::RoundedRate(runs, value(BatsmanData::key_ballsFaced), 100.0f),
      ScoreFormat::Whole(value(BatsmanData::key_thirtiesScored)),
      ScoreFormat::Whole(value(BatsmanData::key_fiftiesScored)),
      ScoreFormat::Whole(value(BatsmanData::key_centuriesScored)),
      ScoreFormat::Whole(value(BatsmanData::key_bestScore)),
  };
  // The bound must equal the number of entries in rows.
  for (int i = 0; i < 8; ++i) Write(BatsmanStatsGO, {0, 1, i, 1}, rows[i]);
}

void MatchData::BowlerStatsCard(const PlayerRef& player) {
  if (!player || !BowlerStatsGO) return;
  Write(BowlerStatsGO, {0, 0, 0}, player->DisplayThisName);
  Paint(ImageAt(BowlerStatsGO, {0, 0, 2}), TeamFlags::Square(player->teamName));
  const auto value = [&](std::string_view key) {
    return BowlerData::GetKeyValue<int>(key, player->playerName);
  };
  const int wickets = value(BowlerData::key_wickets);
  const int runs = value(BowlerData::key_runsGiven);
  const int balls = value(BowlerData::key_ballsDelivered);
  // Runs per six balls: 45 runs off 60 balls is 45 / (60 / 6) = 4.5. The float division counts
  // part overs, and a bowler without a ball keeps kNoValue instead of dividing by zero.
  std::string economy = ScoreFormat::kNoValue;
  if (balls != 0)
    economy = ScoreFormat::Rounded(static_cast<float>(runs) / (static_cast<float>(balls) / 6.0f));
  // Matches played comes from the batting record even on this card. The average is an integer
  // division, so 100 runs for 3 wickets reads 33. Without a wicket, both the average and the best
  // figures show kNoValue.
  const std::string rows[] = {
      ScoreFormat::Whole(BatsmanData::GetKeyValue<int>(BatsmanData::key_matchesPlayed, player->playerName)),
      ScoreFormat::Whole(wickets),
      wickets == 0 ? std::string(ScoreFormat::kNoValue) : ScoreFormat::Whole(runs / wickets),
      economy,
      ScoreFormat::Whole(value(BowlerData::key_fiveWicketHauls)),
      wickets == 0 ? std::string(ScoreFormat::kNoValue)
                   : BowlerData::GetBestBowlingFigures(BowlerData::key_bestFigures, player->playerName),
  };
  for (int i = 0; i < 6; ++i) Write(BowlerStatsGO, {0, 1, i, 1}, rows[i]);
}

void MatchData::WicketBatsmandStatsCard(const PlayerRef& player) {
  if (!player) return;
  // This card reads the current match, not the career store. A non-null player must already have
  // batting stats, because the pointer is dereferenced here.
  const CM_BattingStats& s = *player->_currentMatchBattingStats;
  Paint(WDBS_flagLogo, TeamFlags::Square(player->teamName));
  Write(WDBS_playerName, ScoreFormat::Upper(player->DisplayThisName));
  Write(WDBS_runsScored, ScoreFormat::Whole(s.runScored));
  Write(WDBS_ballsFaced, "(" + ScoreFormat::Whole(s.BallsFaced) + ")");
  Write(WDBS_boundryDetails,
        "FOURS  " + ScoreFormat::Whole(s.foursHit) + "          SIXES  " + ScoreFormat::Whole(s.sixesHit));
  Write(WDBS_wicketDetails, BatsmanScoreCard_WicketDetail(s.WicketType, player));
  Write(WDBS_strikeRate, "STRIKE RATE  " + ScoreFormat::RoundedRate(s.runScored, s.BallsFaced, 100.0f));
}

// ---- Full scorecards ----

void MatchData::FillRemainingBattingOrder(CurrentMatchTeam& team) {
  auto& order = team.PlayersBattingOrder;
  // An empty order stays empty, so a side that has not batted gets no rows.
  if (order.size() >= 11 || order.empty()) return;
  // Appends those yet to bat in Playing11 order, behind those already listed. The search keeps
  // players unique, so a second call adds nothing.
  for (const auto& player : team.Playing11)
    if (std::find(order.begin(), order.end(), player) == order.end()) order.push_back(player);
}

void MatchData::FillRemainingBowlingOrder(CurrentMatchTeam& team) {
  // Unlike the batting order, this one is replaced outright, and its previous content is lost.
  team.PlayerBowlingOrder = team.BowlersList;
}

MatchData::TeamRef MatchData::GetOppositionTeam(const TeamRef& oneTeam) const {
  const MatchController* match = Match();
  if (!match) return nullptr;
  // Any reference other than myTeam, null included, yields myTeam when myTeam is set.
  return oneTeam == match->myTeam ? match->enemyTeam : match->myTeam;
}

namespace {

// The first-innings snapshot is read in a limited-overs match, or in a five-day match's third or
// fourth innings; otherwise the current figures are that innings.
bool UseSnapshot(bool isFirstInnings) {
  // For example, asking for the first innings of a five-day match gives false during the second
  // innings and true during the third. Without a match EarlyInnings is true, so a five-day mode
  // then reads the current figures.
  return isFirstInnings && (!MenuModesController::FiveDayMatch() || !EarlyInnings());
}

}  // namespace

void MatchData::FullBattingCardFill(const TeamRef& team, bool isTestmatch, bool isFirstInnings) {
  if (!team) return;
  const bool snapshot = UseSnapshot(isFirstInnings);
  Write(BattingTeamScoreCardGO, {0, 0, 2}, isTestmatch ? InningsLabel(isFirstInnings) : "");
  // Order, wickets and player stats must all come from the same innings, so each is picked with
  // the same flag.
  const PlayerList& order = snapshot ? team->PlayersBattingOrder_I1 : team->PlayersBattingOrder;
  const int wickets = snapshot ? team->WicketsLost_I1 : team->WicketsLost;
  for (int i = 0; i < kRows && i < static_cast<int>(order.size()); ++i) {
    const PlayerRef& p = order[static_cast<std::size_t>(i)];
    Object* row = At(BattingScorecardEntriesGO, {i});
    if (!p || !row) continue;
    Write(row, {0}, p->DisplayThisName);
    // Two openers plus one batsman per wicket have been in: at 3 down, rows 0 to 4 get figures and
    // later rows only a name. The cap matters at 10 down, where the sum is 12 but the card has 11
    // rows.
    if (i >= std::min(wickets + 2, kRows)) continue;
    const auto stats = snapshot ? p->_currentMatchBattingStats_I1 : p->_currentMatchBattingStats;
    if (!stats) continue;
    // The dismissal text and NOT OUT sit in different columns and neither branch clears the other,
    // which is one reason the callers reset the card first.
    if (stats->hasDismissed)
      Write(row, {2},
            snapshot ? BatsmanScoreCard_WicketDetail_I1(stats->WicketType, p)
                     : BatsmanScoreCard_WicketDetail(stats->WicketType, p));
    else
      Write(row, {1}, "NOT OUT");
    WriteBattingFigures(row, *stats);
  }
  WriteBattingCardTeam(BattingTeamScoreCardGO, *team, snapshot);
}

void MatchData::FullBowlingCardFill(const TeamRef& team, bool isTestmatch, bool isFirstInnings) {
  if (!team) return;
  const bool snapshot = UseSnapshot(isFirstInnings);
  Paint(ImageAt(BowlingTeamCard, {0, 0}), TeamFlags::Square(team->TeamName));
  Write(BowlingTeamCard, {0, 1}, team->TeamName);
  Write(BowlingTeamCard, {4}, isTestmatch ? InningsLabel(isFirstInnings) : "");
  const PlayerList& order = snapshot ? team->PlayerBowlingOrder_I1 : team->PlayerBowlingOrder;
  // The order is not capped at kRows; a bowler beyond the last scene row gets a null row and is
  // skipped.
  for (std::size_t i = 0; i < order.size(); ++i) {
    const PlayerRef& p = order[i];
    Object* row = At(BowlingteamEntriesGO, {static_cast<int>(i)});
    if (!p || !row) continue;
    Write(row, {0}, p->DisplayThisName);
    Write(row, {1}, ReturnBowlerTypeAbbrev(p->playerBowlingData.bowlerType));
    const auto s = snapshot ? p->_currentMatchBowlingStats_I1 : p->_currentMatchBowlingStats;
    // A listed bowler who has not delivered a ball shows only name and type, and column 7 keeps
    // whatever it held.
    if (s && s->Ballsdelivered >= 1) {
      WriteBowlingFigures(row, *s);
      Write(row, {7}, "");
    }
    row->SetActive(true);
  }
  // The totals belong to the other side, since its runs and extras were made against this bowling.
  if (const TeamRef other = GetOppositionTeam(team))
    WriteTotals(At(BowlingTeamCard, {3}), TotalsOf(*other, snapshot));
}

namespace {

// The choice is made afresh on each call, so the open blocker must be the same when a card closes
// as when it opened; otherwise a different screen is brought back.
SceneObject* CoveredScreen(const MatchData& board) {
  switch (OpenBlocker()) {
    case GUIMenuBlockers::BlockerMenus::bm_MatchComplete_MatchStats:
      return board.MatchCompleteSummaryGO;
    case GUIMenuBlockers::BlockerMenus::bm_OverComplete_MatchStats:
      return board.OverCompleteGO;
    default:
      return board.PauseScreenGO;
  }
}

}  // namespace

void MatchData::ShowBattingCard(bool val) {
  Show(CoveredScreen(*this), !val);
  Show(BattingTeamScoreCardGO, val);
}

void MatchData::ShowBowlingCard(bool val) {
  Show(CoveredScreen(*this), !val);
  // The card's parent is toggled because siblings change with it: child 4 is visible while the
  // card is closed, child 5 while it is open.
  SceneObject* parent = BowlingTeamCard ? BowlingTeamCard->parent() : nullptr;
  Show(parent, val);
  Show(At(parent, {4}), !val);
  Show(At(parent, {5}), val);
}

void MatchData::ShowBattingCard_MatchComplete(bool isMyteam) {
  const MatchController* match = Match();
  if (!match) return;
  const TeamRef team = isMyteam ? match->myTeam : match->enemyTeam;
  if (!team) return;
  ResetBattingCard();
  // Must run before the fill, which lists only players already in the order. The two false
  // arguments below select the live figures and an empty innings label.
  FillRemainingBattingOrder(*team);
  FullBattingCardFill(team, false, false);
  ShowBattingCard(true);
}

void MatchData::ShowBowlingCard_MatchComplete(bool isMyteam) {
  const MatchController* match = Match();
  if (!match) return;
  const TeamRef team = isMyteam ? match->myTeam : match->enemyTeam;
  if (!team) return;
  ResetBowlingCard();
  FillRemainingBowlingOrder(*team);
  FullBowlingCardFill(team, false, false);
  ShowBowlingCard(true);
}

void MatchData::ShowBattingCard_TestMatchCompleteMyTeam(bool isFirstInn) {
  ResetBattingCard();
  // The order is not completed here, so players missing from it get no row. Without a match the
  // card still opens, just reset and unfilled.
  if (const MatchController* match = Match()) FullBattingCardFill(match->myTeam, true, isFirstInn);
  ShowBattingCard(true);
}

void MatchData::ShowBattingCard_TestMatchCompleteEnemyTeam(bool isFirstInn) {
  ResetBattingCard();
  if (const MatchController* match = Match()) FullBattingCardFill(match->enemyTeam, true, isFirstInn);
  ShowBattingCard(true);
}

void MatchData::ShowBowlingCard_TestMatchCompleteMyTeam(bool isFirstInn) {
  ResetBowlingCard();
  if (const MatchController* match = Match()) FullBowlingCardFill(match->myTeam, true, isFirstInn);
  ShowBowlingCard(true);
}

void MatchData::ShowBowlingCard_TestMatchCompleteEnemyTeam(bool isFirstInn) {
  ResetBowlingCard();
  // With enemyTeam bowling, the totals block shows myTeam's score through GetOppositionTeam.
  if (const MatchController* match = Match()) FullBowlingCardFill(match->enemyTeam, true, isFirstInn);
  ShowBowlingCard(true);
}
