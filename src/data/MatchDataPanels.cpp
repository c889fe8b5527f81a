/*
 * Turns the current match's figures into text on the over panel, the pause screen, the two
 * scorecards and the strip of ball chips. The updates read the match controller afresh and return
 * early when the match or a side they need is absent. Card rows are tied to players by the shown
 * name in child 0, so that text is a key as well as a label. The bowling card copies two of its
 * texts from the batting card, which therefore has to be written first. During autoplay, chips are
 * held in a list and made later.
 */
#include "data/MatchData.h"

#include <algorithm>

#include "data/MatchDataInternal.h"
#include "data/ScoreFormat.h"
#include "hud/GUIManager.h"
#include "match/PerBallData.h"
#include "match/TestMatchPerday.h"
#include "menus/MenuModesController.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "presentation/PF_SoundManager.h"

using Wicket = MatchController::WicketType;
using namespace match_data_internal;

namespace {

std::string PauseLine(const CurrentMatchTeam& team, int totalOvers) {
  return Score(team.RunsScored, team.WicketsLost) + " IN " + ScoreFormat::Overs(team.BallsFaced) +
         " OVERS (" + ScoreFormat::Whole(totalOvers) + ")";
}

}  // namespace

// ---- Per-ball panels and scorecards ----

float MatchData::PercentageOversCompleted() const {
  const MatchController* match = Match();
  const auto batting = match ? match->BattingTeam() : nullptr;
  if (!batting || match->totalOvers <= 0) return 0;
  // Only whole overs count, by integer division: 35 balls of a 20-over match are 5 overs, so 25
  // percent. The check above also keeps a total of 0 out of the divisor.
  return static_cast<float>(batting->BallsFaced / 6) / static_cast<float>(match->totalOvers) * 100.0f;
}

void MatchData::UpdatePerBallScores() {
  PauseScreenUpdateEveryBall();
  MatchController* match = Match();
  if (!match || !OverCompleteGO) return;
  const auto batting = match->BattingTeam();
  const auto bowling = match->BowlingTeam();
  if (!batting || !bowling) return;
  Object* panel = OverCompleteGO;
  Write(panel, {0, 0, 1, 0}, ScoreFormat::Upper(batting->TeamName));
  Paint(ImageAt(panel, {0, 0, 1, 1}), TeamFlags::Rectangular(batting->TeamName));
  Write(panel, {0, 0, 2, 0}, ScoreFormat::Upper(bowling->TeamName));
  Paint(ImageAt(panel, {0, 0, 2, 1}), TeamFlags::Rectangular(bowling->TeamName));
  Paint(ImageAt(panel, {0, 1, 0, 0}), TeamFlags::Square(batting->TeamName));
  Write(panel, {0, 1, 0, 1}, Score(batting->RunsScored, batting->WicketsLost));
  Write(panel, {0, 1, 0, 2}, "OVERS: " + ScoreFormat::Overs(batting->BallsFaced));
  if (MenuModesController::LimitedOvers()) {
    if (match->lastInnings) {
      Write(panel, {0, 1, 0, 3}, "TARGET: " + ScoreFormat::Whole(bowling->RunsScored + 1));
    } else {
      std::string projected = ScoreFormat::kNoValue;
      // Before the first ball there is no rate to project, and the check avoids dividing by 0.
      // Later, 45 runs off 30 balls in 20 overs give 1.5 * 6 * 20 = 180; any fraction is cut off.
      if (batting->BallsFaced > 0)
        projected = ScoreFormat::Whole(static_cast<long long>(static_cast<float>(batting->RunsScored) /
                                                              static_cast<float>(batting->BallsFaced) * 6.0f *
                                                              static_cast<float>(match->totalOvers)));
      Write(panel, {0, 1, 0, 3}, "PROJECTED SCORE: " + projected);
    }
    // The clamp keeps a count beyond the full quota from going below zero. With 118 balls bowled
    // of 20 overs, 120 - 118 leaves 2 balls.
    const int left = std::max(0, match->totalOvers * 6 - batting->BallsFaced);
    Write(panel, {0, 1, 1, 1}, ScoreFormat::Overs(left));
  } else if (MenuModesController::FiveDayMatch()) {
    if (GUIManager* display = GUIManager::Instance())
      Write(panel, {0, 1, 0, 3}, display->UpdateTargetScore());
    if (match->currentDay)
      Write(
          panel, {0, 1, 1, 1},
          ScoreFormat::Whole(match->currentDay->PerdayOvers - match->currentDay->OversCompleted - 1) + ".0");
  }
  Write(panel, {0, 1, 2, 1}, ScoreFormat::RoundedRate(batting->RunsScored, batting->BallsFaced, 6.0f));
  Write(panel, {0, 1, 3, 2, 1, 0}, ScoreFormat::Whole(batting->Extras));
  const auto line = [&](int i, const PlayerRef& p) {
    Object* row = At(panel, {0, 1, 4, 0, i});
    if (!row || !p) return;
    const CM_BattingStats& s = *p->_currentMatchBattingStats;
    Write(row, {0}, p->DisplayThisName);
    Write(row, {1}, ScoreFormat::Whole(s.runScored));
    Write(row, {2}, ScoreFormat::Whole(s.BallsFaced));
    Write(row, {3}, ScoreFormat::Whole(s.foursHit));
    Write(row, {4}, ScoreFormat::Whole(s.sixesHit));
    Write(row, {5}, StrikeRate(s));
  };
  line(0, match->striker);
  line(1, match->nonStriker);
}

void MatchData::PauseScreenUpdateEveryBall() {
  const MatchController* match = Match();
  const auto batting = match ? match->BattingTeam() : nullptr;
  if (!batting) return;
  Write(match->lastInnings ? PauseScreen_TeamScoreBatSecond : PauseScreen_TeamScoreBatFirst,
        PauseLine(*batting, match->totalOvers));
}

void MatchData::PauseScreenUpdateScoresOneTime() {
  const MatchController* match = Match();
  if (!match) return;
  const auto batting = match->BattingTeam();
  const auto bowling = match->BowlingTeam();
  if (!batting) return;
  // The per-ball update touches only the batting side's line, so in the last innings the finished
  // side's line has to be filled here.
  if (match->lastInnings) {
    if (bowling) Write(PauseScreen_TeamScoreBatFirst, PauseLine(*bowling, match->totalOvers));
    Write(PauseScreen_TeamScoreBatSecond, PauseLine(*batting, match->totalOvers));
  } else {
    Write(PauseScreen_TeamScoreBatFirst, PauseLine(*batting, match->totalOvers));
  }
}

void MatchData::BattingScorecardUpdateEveryBall() {
  const MatchController* match = Match();
  if (!match) return;
  for (Object* row : {PlayerOnCrease1, PlayerOnCrease2}) {
    if (!row) continue;
    // The shown name, not the row's number, tells whose figures belong here, since the strike can
    // pass between the two rows. A row that is not the striker's is taken as the non-striker's, so
    // the two shown names have to differ.
    const bool striker = match->striker && Read(row, {0}) == match->striker->DisplayThisName;
    const PlayerRef& p = striker ? match->striker : match->nonStriker;
    if (p) WriteBattingFigures(row, *p->_currentMatchBattingStats);
  }
  const auto batting = match->BattingTeam();
  if (!batting) return;
  WriteBattingCardTeam(BattingTeamScoreCardGO, *batting, false);
}

void MatchData::BowlingScorecardUpdateEveryBall() {
  const MatchController* match = Match();
  if (!match) return;
  if (Bowler && match->bowler) WriteBowlingFigures(Bowler, *match->bowler->_currentMatchBowlingStats);
  const auto batting = match->BattingTeam();
  if (batting) Write(BowlingTeamCard, {3, 0, 1}, ScoreFormat::Whole(batting->Extras));
  // These two texts are copied from the batting card, so a call before
  // BattingScorecardUpdateEveryBall would show the previous ball's.
  Write(BowlingTeamCard, {3, 1, 1}, Read(BattingTeamScoreCardGO, {0, 2, 1, 1}));
  Write(BowlingTeamCard, {3, 1, 2, 0}, Read(BattingTeamScoreCardGO, {0, 2, 1, 2, 0}));
}

void MatchData::MarkScorecardsStale() {
  scorecardsStale = true;
  const MatchController* match = Match();
  if (!Bowler || !match || !match->bowler) return;
  // A row keeps the last bowler it was to show.
  std::erase_if(staleBowlerRows, [this](const StaleBowlerRow& r) { return r.row == Bowler; });
  // Bowler may point at another row by the time of the refresh, so the row is stored together with
  // its bowler. The figures themselves are read only when the refresh runs.
  staleBowlerRows.push_back({Bowler, match->bowler});
}

void MatchData::RefreshStaleScorecards() {
  if (!scorecardsStale) return;
  scorecardsStale = false;
  // The list is taken over and emptied before writing, so each marked row is written once. The
  // updates that follow cover the batsmen and the current bowler.
  const std::vector<StaleBowlerRow> rows = std::move(staleBowlerRows);
  staleBowlerRows.clear();
  for (const StaleBowlerRow& r : rows) WriteBowlingFigures(r.row, *r.bowler->_currentMatchBowlingStats);
  BattingScorecardUpdateEveryBall();
  BowlingScorecardUpdateEveryBall();
}

void MatchData::PlayerGotOut(const PlayerRef& PlayerOut, Wicket) {
  // BatsmanSelected later reads LastWicketPlayer to decide which end the newcomer takes, so it has
  // to be set before the selection starts.
  if (PlayerOut) LastWicketPlayer = PlayerOut;
  if (Object* row = PlayerOut ? RowShowing(BattingteamEntriesGO, PlayerOut->DisplayThisName) : nullptr) {
    if (auto* button = row->GetComponent<platform::ui::Button>()) button->SetInteractable(false);
    Write(row, {1}, "(Out)");
  }
  const MatchController* match = Match();
  const auto batting = match ? match->BattingTeam() : nullptr;
  if (!batting) return;
  if (batting->WicketsLost >= 10) {
    platform::Log::Message("All OUT");
    return;
  }
  BatsmanSelection();
  // Openers fill rows 0 and 1 and each newcomer is moved to row wickets + 1, so that row holds the
  // next man in: after 1 wicket, row 2.
  if (batting->WicketsLost <= 9) SelectBatsman(At(BattingteamEntriesGO, {batting->WicketsLost + 1}));
}

MatchData::Object* MatchData::ReturnEntryGotoUT(const std::string& name) const {
  if (PlayerOnCrease1 && Read(PlayerOnCrease1, {0}) == name) return PlayerOnCrease1;
  return PlayerOnCrease2;
}

void MatchData::BattingScoreCard_WicketUpdates(const PlayerRef& entry, Wicket type) {
  if (!entry) return;
  // The row has to be found before the crease slot is cleared below; OutPlayerEntry keeps it
  // afterwards. A name that is not in slot 1 is taken to be in slot 2.
  OutPlayerEntry = ReturnEntryGotoUT(entry->DisplayThisName);
  if (Object* row = OutPlayerEntry) {
    HighlightTextRow(row, false, 8);
    Write(row, {1}, "OUT");
    Write(row, {2}, BatsmanScoreCard_WicketDetail(type, entry));
    WriteBattingFigures(row, *entry->_currentMatchBattingStats);
  }
  if (PlayerOnCrease1 && Read(PlayerOnCrease1, {0}) == entry->DisplayThisName)
    PlayerOnCrease1 = nullptr;
  else
    PlayerOnCrease2 = nullptr;
}

std::string MatchData::BallChipText(const PerBallData& ball) {
  using Ball = MatchController::BallType;
  const int total = ball.runsScored + ball.legByScore + ball.byScore;
  switch (ball.wicket) {
    case Wicket::None:
      if (ball.ball == Ball::WideBall) return ScoreFormat::Whole(total) + "Wd";
      if (ball.ball == Ball::noBall) return ScoreFormat::Whole(total) + "Nb";
      return ScoreFormat::Whole(total);
    // These three dismissals do not stand off a no-ball or on a free hit, so the chip shows the
    // runs instead: "0Nb" or "0" when none were scored. Otherwise it reads "W".
    case Wicket::Bowled:
    case Wicket::CatchOut:
    case Wicket::LBW:
      if (ball.ball == Ball::noBall) return ScoreFormat::Whole(ball.runsScored) + "Nb";
      if (ball.isFreeHit) return ScoreFormat::Whole(ball.runsScored);
      return "W";
    // Other dismissals keep the runs made on the ball: 1 run and a wicket give "1W".
    default:
      return total == 0 ? "W" : ScoreFormat::Whole(total) + "W";
  }
}

const char* MatchData::BallChipKind(const PerBallData& ball) {
  using Ball = MatchController::BallType;
  const bool struckOut = ball.wicket == Wicket::Bowled || ball.wicket == Wicket::CatchOut || ball.wicket == Wicket::LBW;
  // As the text: a struck-out dismissal off a no-ball or on a free hit shows no wicket.
  if (ball.wicket != Wicket::None && (!struckOut || (ball.ball != Ball::noBall && !ball.isFreeHit))) return "Wicket";
  // The order decides where kinds overlap: a six off a no-ball is an "Extra", and so is a ball
  // whose runs came only as byes or leg-byes. The result becomes the chip object's name.
  if (ball.ball != Ball::legit) return "Extra";
  if (ball.isSix) return "Six";
  if (ball.isFour) return "Four";
  if (ball.runsScored == 0 && ball.legByScore + ball.byScore > 0) return "Extra";
  return ball.runsScored == 0 ? "Dot" : "Runs";
}

void MatchData::AssignBallDetails(Object* BallParent, const std::shared_ptr<PerBallData>& thisBall) {
  if (!BallParent || !thisBall || BallParent->childCount() == 0) return;
  if (const MatchController* match = Match(); match && match->Autoplay) {
    waitingChips.push_back({BallParent, thisBall});
    return;
  }
  MakeChip(*BallParent, *thisBall);
}

// In the order the balls came, after the strip's chips made before the block.
void MatchData::MakeWaitingChips() {
  const std::vector<WaitingChip> waiting = std::move(waitingChips);
  waitingChips.clear();
  for (const WaitingChip& w : waiting) MakeChip(*w.strip, *w.ball);
}

// A copy of the strip's first chip, its template.
void MatchData::MakeChip(Object& strip, const PerBallData& ball) {
  Object* chip = object().runtime().Instantiate(*strip.GetChild(0), &strip);
  if (!chip) return;
  chip->SetName(BallChipKind(ball));
  chip->SetActive(true);
  Write(chip, {0}, BallChipText(ball));
}

void MatchData::ResetBallDetails(Object* BallParent) {
  if (!BallParent) return;
  // Chips still waiting for this strip have to go as well, or they would appear on it after the
  // reset.
  std::erase_if(waitingChips, [BallParent](const WaitingChip& w) { return w.strip == BallParent; });
  // Child 0 survives as the template for later chips. The loop relies on Destroy lowering the
  // child count at once.
  while (BallParent->childCount() > 1)
    object().runtime().Destroy(*BallParent->GetChild(BallParent->childCount() - 1));
}

void MatchData::_ButtonClick(bool isSpecialClick) {
  PF_SoundManager* sound = PF_SoundManager::GetInstance();
  if (!sound) return;
  sound->PlaySoundEffect(isSpecialClick ? PF_SoundManager::SoundClips::k_ButtonClickSpecial
                                        : PF_SoundManager::SoundClips::k_ButtonClickNormal,
                         1);
}
