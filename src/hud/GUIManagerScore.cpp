/*
 * Turns the match state into the HUD's text: score, overs, target or lead, flags, innings details
 * and the player lines. The target line is worked out by helpers for limited-overs and five-day
 * matches, which give one text for the HUD and another for the caller's panels. The player lines
 * go through WriteWhenChanged, which skips a text whose content is still right. StartScorePanels
 * prepares a new match, while SettingSavedDataOfGameplay fills the panels from a restored one.
 */
#include <array>
#include <optional>
#include <string>

#include "data/CurrentMatchTeam.h"
#include "data/MatchData.h"
#include "data/NumberText.h"
#include "data/PF_Player.h"
#include "data/ScoreFormat.h"
#include "data/TeamFlags.h"
#include "hud/AutoplayManager.h"
#include "hud/GUIManager.h"
#include "hud/ScreenParts.h"
#include "hud/GUIMenuBlockers.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "menus/MenuModesController.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/BatsmanCharacteristics.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingShotSelection.h"
#include "play/BowlerCharacterstics.h"

namespace {

using Inning = MatchController::InningNumber;

std::string Whole(long long value) {
  return ScoreFormat::Whole(value);
}

void Paint(platform::ui::Image* image, std::string sprite) {
  if (image) image->SetSprite(std::move(sprite));
}

std::string RunRate(const MatchController& match) {
  return "Run Rate: " + ScoreFormat::Rounded(match._currentRunRate);
}

// A lead of `lead` runs, or a trail when it is negative.
std::string LeadOrTrail(int lead) {
  // The sign is turned into a word: -35 reads "Trail by 35 runs". Level scores read "Lead by 0
  // runs".
  return lead < 0 ? "Trail by " + Whole(-lead) + " runs" : "Lead by " + Whole(lead) + " runs";
}

// The lead of the side batting third over the side it plays, counted after its innings so far;
// after a follow-on the side batting third is the one that batted second.
int ThirdInningsLead(const MatchController& m) {
  // The first-innings totals come from RunsScored_I1 and the third innings from RunsScored.
  // Normally 300 + 150 against 250 leads by 200; after a follow-on 150 + 200 against 400 is -50, a
  // trail. The three teams must exist, which callers check with HasInningsTeams.
  if (m.isFollowOn)
    return m.SecondInningsTeam->RunsScored_I1 + m.ThirdInningsTeam->RunsScored -
           m.FirstInningsTeam->RunsScored_I1;
  return m.FirstInningsTeam->RunsScored_I1 + m.ThirdInningsTeam->RunsScored -
         m.SecondInningsTeam->RunsScored_I1;
}

// Checks the teams from the first innings up to the given one, using the enum's number as the last
// index. Callers need this before they dereference those teams.
bool HasInningsTeams(const MatchController& m, Inning upTo) {
  const int last = static_cast<int>(upTo);
  const MatchController::TeamRef teams[] = {m.FirstInningsTeam, m.SecondInningsTeam, m.ThirdInningsTeam,
                                            m.FourthInningsTeam};
  for (int i = 0; i <= last && i < 4; ++i)
    if (!teams[i]) return false;
  return true;
}

// The target line to show (nothing leaves it as it is) and the line the five-day panels take.
struct TargetLine {
  std::optional<std::string> shown;
  std::string returned;
};

// The run rate until the chase; in the chase the target until half the balls are faced, then the
// runs and balls left.
TargetLine LimitedOversTarget(const MatchController& match) {
  if (!match.lastInnings) return {RunRate(match), {}};
  const auto batting = match.BattingTeam();
  // An empty result leaves the text on screen unchanged.
  if (!batting) return {};
  const int balls = match.totalOvers * 6;
  // In 20 overs, 120 balls, the plain target stands until 59 balls are faced; from the 60th on,
  // the line counts down.
  const int half = static_cast<int>(static_cast<float>(balls) * 0.5f);
  // The chase must pass _targetScore, so 150 makes 151 to win. With 80 scored after 60 balls of
  // 120, the line reads "Need 71 runs from 60 balls".
  const float toWin = match._targetScore + 1;
  if (batting->BallsFaced < half) return {"Target: " + NumberText::FloatText(toWin), {}};
  return {"Need " + NumberText::FloatText(toWin - static_cast<float>(batting->RunsScored)) + " runs from " +
              Whole(balls - batting->BallsFaced) + " balls",
          {}};
}

// The fourth innings' chase: six times in ten the runs the batting side needs, otherwise the
// wickets the bowling side needs; the panels always get the runs.
TargetLine FourthInningsTarget(const MatchController& match) {
  const CurrentMatchTeam& chasing = *match.FourthInningsTeam;
  // One run more than the lead, less what is already scored: a lead of 200 and 50 runs made leave
  // 151.
  const std::string runs = Whole(ThirdInningsLead(match) + 1 - chasing.RunsScored);
  TargetLine line{{}, "Need " + runs + " runs to win"};
  // Drawn afresh at each update, so the HUD may switch between runs and wickets from one call to
  // the next.
  if (platform::Random::Range(0, 10) <= 5)
    line.shown = ScoreFormat::Upper(chasing.TeamShortName) + " need " + runs + " runs to win";
  else
    line.shown = ScoreFormat::Upper(match.ThirdInningsTeam->TeamShortName) + " need " +
                 Whole(10 - chasing.WicketsLost) + " wickets to win";
  return line;
}

TargetLine FiveDayTarget(const MatchController& match) {
  // Comes before the team check because the run rate needs none of the innings teams.
  if (match.CurrentInning == Inning::FirstInning) return {RunRate(match), {}};
  if (!HasInningsTeams(match, match.CurrentInning)) return {};
  std::string line;
  switch (match.CurrentInning) {
    case Inning::SecondInning:
      // Each side has batted once at most, so RunsScored is still the first-innings figure for
      // both.
      line = LeadOrTrail(match.SecondInningsTeam->RunsScored - match.FirstInningsTeam->RunsScored);
      break;
    case Inning::ThirdInning:
      line = LeadOrTrail(ThirdInningsLead(match));
      break;
    case Inning::FourthInning:
      return FourthInningsTarget(match);
    default:
      return {};
  }
  return {line, line};
}

// The runner's display name and the match's batsman's figures; nothing without either.
const CM_BattingStats* BattingFigures(const BatsmanRunnerControl* runner, const std::shared_ptr<PF_Player>& player) {
  // Null also when the player has no batting figures, so a caller needs only one test before
  // writing a line.
  const BatsmanCharacteristics* data = runner ? runner->batsmanCharacteristics : nullptr;
  if (!data || !player) return nullptr;
  return player->_currentMatchBattingStats.get();
}

// Dereferences the runner's characteristics unchecked, so BattingFigures must have succeeded
// first. The view points into the player's data and must not outlive it.
std::string_view BatsmanName(const BatsmanRunnerControl& runner) {
  const BatsmanCharacteristics& data = *runner.batsmanCharacteristics;
  return data.batsmanPlayerData ? std::string_view(data.batsmanPlayerData->DisplayThisName) : std::string_view();
}

}  // namespace

void GUIManager::SetScore(int score, int wickets) {
  ScreenParts::Write(scoreText, Whole(score) + "/" + Whole(wickets));
}

// Limited overs add the match length, as in "4.3 (20)"; five-day matches read "4.3 Overs". In
// other cases the text is left alone.
void GUIManager::SetOvers(int overs, int balls) {
  const MatchController* match = MatchController::Get();
  const std::string done = Whole(overs) + "." + Whole(balls);
  if (MenuModesController::LimitedOvers() && match)
    ScreenParts::Write(oversText, done + " (" + Whole(match->totalOvers) + ")");
  else if (MenuModesController::FiveDayMatch())
    ScreenParts::Write(oversText, done + " Overs");
}

void GUIManager::SetOversStats(const std::vector<std::string>& overStats) {
  // Walks the text slots, not the entries: slots without an entry are blanked, and entries beyond
  // the last slot are dropped. An empty list therefore clears the row.
  for (std::size_t k = 0; k < overStatsTexts.size(); ++k)
    ScreenParts::Write(overStatsTexts[k], k < overStats.size() ? overStats[k] : std::string());
}

// Writes the HUD's target line and returns the one for the five-day panels, which is empty in
// limited overs and in a first innings.
std::string GUIManager::UpdateTargetScore() {
  const MatchController* match = MatchController::Get();
  if (!match) return {};
  TargetLine line;
  if (MenuModesController::LimitedOvers())
    line = LimitedOversTarget(*match);
  else if (MenuModesController::FiveDayMatch())
    line = FiveDayTarget(*match);
  if (line.shown) ScreenParts::Write(targetScore, *line.shown);
  return line.returned;
}

// Sums up a finished five-day innings, naming the bowling side after the second and third innings.
// First-innings totals of 300 and 250 give the bowling side a lead of 50, and equal totals read as
// a trail by 0.
std::string GUIManager::TestMatchInningsCompleteSummary() const {
  const MatchController* match = MatchController::Get();
  if (!match || !MenuModesController::FiveDayMatch()) return {};
  const auto batting = match->BattingTeam();
  const auto bowling = match->BowlingTeam();
  if (!batting || !bowling) return {};
  switch (match->CurrentInning) {
    case Inning::FirstInning:
      return batting->TeamName + " lead by " + Whole(batting->RunsScored) + " runs";
    case Inning::SecondInning: {
      if (!HasInningsTeams(*match, Inning::SecondInning)) return {};
      const int first = match->FirstInningsTeam->RunsScored, second = match->SecondInningsTeam->RunsScored;
      if (first > second) return bowling->TeamName + " lead by " + Whole(first - second) + " runs";
      return bowling->TeamName + " trail by " + Whole(second - first) + " runs";
    }
    case Inning::ThirdInning:
      if (!HasInningsTeams(*match, Inning::ThirdInning)) return {};
      // The side that has just bowled must pass the lead, so a lead of 200 becomes a need of 201.
      // ThirdInningsLead already accounts for a follow-on.
      return bowling->TeamName + " need " + Whole(ThirdInningsLead(*match) + 1) + " runs to win";
    default:
      return {};
  }
}

// The two sides are handled apart, so a missing team leaves its own flag and name as they were.
void GUIManager::UpdateScorecardFlags(const std::shared_ptr<CurrentMatchTeam>& battingTeam,
                                      const std::shared_ptr<CurrentMatchTeam>& bowlingTeam) {
  if (battingTeam) {
    Paint(BattingFlag, TeamFlags::Rectangular(battingTeam->TeamName));
    ScreenParts::Write(battingTeamName, battingTeam->TeamShortName);
  }
  if (bowlingTeam) {
    Paint(BowlingFlag, TeamFlags::Rectangular(bowlingTeam->TeamName));
    ScreenParts::Write(bowlingTeamName, bowlingTeam->TeamShortName);
  }
}

// Paints a different flag image from UpdateScorecardFlags but writes the same batting name text.
void GUIManager::SetBattingTeamInScoreCard(const std::shared_ptr<CurrentMatchTeam>& battingTeam) {
  if (!battingTeam) return;
  Paint(battingTeamFlag, TeamFlags::Rectangular(battingTeam->TeamName));
  ScreenParts::Write(battingTeamName, battingTeam->TeamShortName);
}

// Gathers the places that show the innings line; null stands in where the board or the autoplay
// screen does not exist.
std::array<platform::ui::Text*, 4> GUIManager::InningBasicDetailTexts() const {
  const MatchData* board = MatchData::Instance();
  const AutoplayManager* autoplay = AutoplayManager::Instance();
  return {InningBasicDetailText_GP, board ? board->InningBasicDetailText_SCDC : nullptr,
          board ? board->pauseScreen_InningBasicDetailText : nullptr,
          autoplay ? autoplay->InningBasicDetailText_AP : nullptr};
}

void GUIManager::UpdateInningBasicDetailEverywhere() {
  MatchData* board = MatchData::Instance();
  // Built once, so the places cannot disagree. Without a board the line is empty and the old text
  // is cleared.
  const std::string line = board ? board->InningsBasicDetailString() : std::string();
  for (platform::ui::Text* text : InningBasicDetailTexts()) ScreenParts::Write(text, line);
}

void GUIManager::InningsBasicDetailActivate() {
  for (platform::ui::Text* text : InningBasicDetailTexts())
    if (text) ScreenParts::Show(text->object().parent(), true);
}

// Rebuilds the panels from a restored match. Overs come from the balls faced: 27 balls give 4.3.
// Without a batting team nothing is touched.
void GUIManager::SettingSavedDataOfGameplay() {
  MatchController* match = MatchController::Get();
  const auto batting = match ? match->BattingTeam() : nullptr;
  if (!batting) return;
  // From the balls faced in every mode: saved at an over's end, the over counters still read its
  // six balls (4.6) where the match shows 5.0.
  SetOvers(batting->BallsFaced / 6, batting->BallsFaced % 6);
  UpdateTargetScore();
  SetOversStats(match->overStats);
  // The same state BallSpeedShow ends in: overs visible, speed hidden.
  ScreenParts::Show(OversBallsDataGO, true);
  ScreenParts::Show(BallSpeedGO, false);
  MatchData* board = MatchData::Instance();
  if (!board) return;
  // Replays the stored balls of the over in order into both the board's panel and the HUD's own.
  for (const auto& ball : match->PerBallFullOverData) {
    board->AssignBallDetails(board->OverDetailsGO, ball);
    board->AssignBallDetails(OverBallsDetailGO, ball);
  }
}

// Takes a function instead of a finished string, so the text is built only when it is going to be
// written.
template <class Make>
void GUIManager::WriteWhenChanged(platform::ui::Text* text, ShownLine& shown, std::string_view name,
                                  std::array<int, 3> figures, Make make) {
  if (!text) return;
  // The name and figures catch a change in the match; comparing the text itself catches another
  // writer having replaced it. Until the first write valid is false, so the line is written.
  if (shown.valid && shown.name == name && shown.figures == figures && text->text() == shown.written) return;
  // Stores the name as its own string, because the view may point at data that does not last until
  // the next comparison.
  shown = {std::string(name), figures, make(), true};
  text->SetText(shown.written);
}

// Refreshes the bowler's and batsmen's lines, but only while the gameplay menu is visible with no
// blocker over it.
void GUIManager::RefreshPlayerLines() {
  const GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
  if (!gates || !gates->gameplayMenuParent || !gates->gameplayMenuParent->activeInHierarchy() ||
      gates->currentBlocker != GUIMenuBlockers::BlockerMenus::bm_None)
    return;
  const MatchController* match = MatchController::Get();
  const Controller* delivery = Controller::Instance();
  if (!match || !delivery) return;
  // A negative index becomes a huge one in the cast and fails the size check below, which gives no
  // bowler.
  const auto index = static_cast<std::size_t>(delivery->currentBowlerIndex);
  const BowlerCharacterstics* bowling =
      index < delivery->bowlerCharacteristics.size() ? delivery->bowlerCharacteristics[index] : nullptr;
  if (bowling) {
    const std::string_view name =
        bowling->bowlerPlayerData ? std::string_view(bowling->bowlerPlayerData->DisplayThisName) : std::string_view();
    // The name line compares no figures and the figures line no name, so a change in one does not
    // rewrite the other.
    WriteWhenChanged(bowler, shownBowler, name, {}, [name] { return std::string(name); });
    if (match->bowler && match->bowler->_currentMatchBowlingStats) {
      const CM_BowlingStats& s = *match->bowler->_currentMatchBowlingStats;
      WriteWhenChanged(BowlerCMData, shownBowlerFigures, {}, {s.wicketsScored, s.runsGiven, s.Ballsdelivered}, [&s] {
        return Whole(s.wicketsScored) + "-" + Whole(s.runsGiven) + " (" + Controller::BallsToOvers(s.Ballsdelivered) +
               ")";
      });
    }
  }
  const BattingShotSelection* pair = delivery->battingShotSelection;
  // The bowler's lines are done by now; only the batsmen's need the pair.
  if (!pair) return;
  const auto& runners = pair->strinkerNonStriker;
  const auto line = [](platform::ui::Text* text, ShownLine& shown, const BatsmanRunnerControl* runner,
                       const std::shared_ptr<PF_Player>& player) {
    const CM_BattingStats* s = BattingFigures(runner, player);
    if (!s) return;
    const std::string_view name = BatsmanName(*runner);
    // Two figures matter here, and the 0 fills the third place that the bowler's line uses. A line
    // shows the name, two spaces and then 34(20) for 34 runs off 20 balls.
    WriteWhenChanged(text, shown, name, {s->runScored, s->BallsFaced, 0}, [name, s] {
      return std::string(name) + "  " + Whole(s->runScored) + "(" + Whole(s->BallsFaced) + ")";
    });
  };
  // Runner 0 goes with the match's striker and runner 1 with the non-striker; mixing them would
  // put one player's name beside the other's figures.
  line(striker, shownStriker, runners.empty() ? nullptr : runners[0], match->striker);
  line(nonStriker, shownNonStriker, runners.size() < 2 ? nullptr : runners[1], match->nonStriker);
}

void GUIManager::StartScorePanels() {
  SetOversStats({});
  const MatchController* match = MatchController::Get();
  // A restored match keeps its score and overs here, so the zeros are written for a new match
  // only. Clearing the over row and updating the target happen in both cases.
  if (!match || !match->savedMatchLoaded) {
    ScreenParts::Write(scoreText, "0/0");
    SetOvers(0, 0);
  }
  UpdateTargetScore();
}
