// The innings-break panel and the match-complete summary of a limited-overs match.
#include <gtest/gtest.h>

#include <string>

#include "match/StartedMatch.h"
#include "match/TestMatchPerday.h"
#include "platform/PlainPrefs.h"
#include "platform/ui/Image.h"

namespace {

using testing_support::StartedMatch;

// Starts a 20-over match and keeps the MatchData instance, so that a test can attach small
// hand-built panels to its fields and call its update methods directly, without playing any ball.
class SummaryPanels : public StartedMatch {
 protected:
  SummaryPanels() : StartedMatch(20) {}
  void SetUp() override {
    StartedMatch::SetUp();
    // The instance is read after the base set-up has started the match; the tests then use it
    // through this pointer.
    board_ = MatchData::Instance();
  }
  // Hands back the Text of a new child, so a caller can store its address in a field of the board
  // or ignore it where the panel is read by child position.
  platform::ui::Text& AddText(platform::SceneObject& parent, const std::string& name) {
    return parent.CreateChild(name).AddComponent<platform::ui::Text>();
  }

  MatchData* board_ = nullptr;
};

TEST_F(SummaryPanels, InningsBreakShowsTheTargetAndRequiredRate) {
  platform::SceneObject& panel = scene_.runtime.CreateObject("InningsComplete");
  platform::SceneObject& header = panel.CreateChild("Header");
  platform::SceneObject& flags = header.CreateChild("Flags");
  flags.CreateChild("Mine").AddComponent<platform::ui::Image>();
  flags.CreateChild("Theirs").AddComponent<platform::ui::Image>();
  platform::SceneObject& names = header.CreateChild("Names");
  AddText(names.CreateChild("Mine"), "Text");
  AddText(names.CreateChild("Theirs"), "Text");
  // The checks below read names, flags and lines by child index, so the order of creation matters:
  // index 0 is the user's side or the runs needed, index 1 the other side or the rate.
  platform::SceneObject& lines = panel.CreateChild("Lines");
  AddText(lines.CreateChild("Need"), "Text");
  AddText(lines.CreateChild("Rate"), "Text");
  board_->InningsCompleteGO = &panel;

  // The target is one more than the first innings: 179 + 1 = 180, and 180 runs in 20 overs is 9 an
  // over, printed without decimals.
  match_->myTeam->RunsScored = 179;
  board_->InningsCompleteUpdates();
  // Each name and line wraps its Text in a child of its own, which is why child 0 is read and not
  // the object itself.
  const auto text = [&](platform::SceneObject& o) { return o.GetChild(0)->GetComponent<platform::ui::Text>()->text(); };
  EXPECT_EQ(text(*lines.GetChild(0)), "INDIA NEED 180 RUNS TO WIN THE MATCH.");
  EXPECT_EQ(text(*lines.GetChild(1)), "REQUIRED RUN RATE 9 RUNS PER OVER.");
  EXPECT_EQ(text(*names.GetChild(0)), "PAKISTAN");
  EXPECT_EQ(flags.GetChild(1)->GetComponent<platform::ui::Image>()->sprite(), "RectangularFlags/India");

  // Here 251 + 1 = 252 runs in 50 overs give 5.04, so a rate that is not whole shows its decimals.
  // Changing the overs between two calls also shows that the rate is worked out anew at each call.
  match_->totalOvers = 50;
  match_->myTeam->RunsScored = 251;
  board_->InningsCompleteUpdates();
  EXPECT_EQ(text(*lines.GetChild(1)), "REQUIRED RUN RATE 5.04 RUNS PER OVER.");
}

TEST_F(SummaryPanels, MatchCompleteSummaryNamesResultAndMargin) {
  platform::SceneObject& panel = scene_.runtime.CreateObject("MatchComplete");
  board_->VicOrLoss = &AddText(panel, "VicOrLoss");
  board_->GoldballsText_MCS = &AddText(panel, "Balls");
  board_->GoldTrophiesText_MCS = &AddText(panel, "Trophies");
  board_->SummaryText = &AddText(panel, "Summary");
  board_->LeftTeamName = &AddText(panel, "Left");
  // The user's side bowls the last innings; the enemy chases.
  match_->InningIncrement();
  struct Case {
    int firstRuns, chaseRuns, chaseWickets;
    std::string winnerIs, verdict, balls, trophies, summary;
  };
  // A win by the chasing side is counted in wickets left: 10 - 9 = 1 takes the singular and 10 - 3
  // = 7 the plural. A win by the bowling side is counted in runs, 150 - 149 = 1, and the text
  // keeps "RUNS" for that 1. Balls and trophies are 50 and 1 for a loss, 100 and 3 for a win, 75
  // and 1 for a draw.
  const Case cases[] = {
      {150, 151, 9, "bat", "YOU LOST!", "50", "1", "INDIA WON BY 1 WICKET"},
      {150, 152, 3, "bat", "YOU LOST!", "50", "1", "INDIA WON BY 7 WICKETS"},
      {150, 149, 4, "bowl", "VICTORY!", "100", "3", "PAKISTAN WON BY 1 RUNS"},
      {150, 150, 10, "draw", "DRAWN!", "75", "1", "This match has been drawn."},
  };
  for (const Case& c : cases) {
    match_->myTeam->RunsScored = c.firstRuns;
    match_->enemyTeam->RunsScored = c.chaseRuns;
    match_->enemyTeam->WicketsLost = c.chaseWickets;
    match_->WinnerIs = c.winnerIs;
    // WinnerIs and WinningTeam are set to agree with each other, and a draw has no winning team,
    // so the pointer is null there.
    match_->WinningTeam = c.winnerIs == "bat" ? match_->enemyTeam : c.winnerIs == "bowl" ? match_->myTeam : nullptr;
    board_->MatchCompleteSummaryUpdates();
    EXPECT_EQ(board_->VicOrLoss->text(), c.verdict) << c.summary;
    EXPECT_EQ(board_->GoldballsText_MCS->text(), c.balls) << c.summary;
    EXPECT_EQ(board_->GoldTrophiesText_MCS->text(), c.trophies) << c.summary;
    EXPECT_EQ(board_->SummaryText->text(), c.summary);
    EXPECT_EQ(board_->LeftTeamName->text(), "PAKISTAN");
  }
}

// Counter, winner, then the counter stored and whether the panel opened.
TEST_F(SummaryPanels, RatingPromptCountsDecidedMatchesAndAsksAfterWins) {
  platform::SceneObject& panel = scene_.runtime.CreateObject("RateUs");
  panel.SetActive(false);
  board_->RateUsPanelGO = &panel;
  struct Case {
    int counter;
    bool mineWon, decided;
    int stored;
    bool opened;
  };
  // A decided match adds one to the counter, so 0 becomes 1 and -3 becomes -2, while an undecided
  // match leaves it alone and so does the value -99. The panel opens in the two cases where a win
  // takes the counter from 1 to 2; a loss that does the same opens nothing.
  for (const Case c : {Case{0, true, true, 1, false}, Case{1, true, true, 2, true}, Case{1, false, true, 2, false},
                       Case{-99, true, true, -99, false}, Case{0, true, false, 0, false},
                       Case{-3, true, true, -2, false}, Case{1, true, true, 2, true}}) {
    platform::PlainPrefs::SetInt("CanShowRatePanel", c.counter);
    // Opening the panel leaves it active and the clock at 0. Without this reset the second case,
    // which opens it, would make the third, which expects it closed, fail.
    panel.SetActive(false);
    scene_.runtime.SetTimeScale(1);
    match_->WinningTeam = !c.decided ? nullptr : c.mineWon ? match_->myTeam : match_->enemyTeam;
    board_->ShowRatePanelOnMatchComplete();
    EXPECT_EQ(platform::PlainPrefs::GetInt("CanShowRatePanel", 0), c.stored) << c.counter;
    EXPECT_EQ(panel.activeSelf(), c.opened) << c.counter;
    // The clock must stand still exactly when the panel opened, so a case that opens nothing also
    // has to leave the time scale running.
    EXPECT_EQ(scene_.runtime.timeScale() == 0, c.opened) << c.counter;
  }
}

}  // namespace

namespace {

TEST_F(SummaryPanels, InningsLineNamesInningsDayAndSession) {
  using Inning = MatchController::InningNumber;
  using Session = MatchController::SessionNumber;
  match_->currentDay = std::make_shared<TestMatchPerday>();
  match_->currentDay->Name = "Day 3";
  struct Case {
    Inning inning;
    Session session;
    std::string expected;
  };
  // The last case casts numbers that have no innings or session name: 7 drops the whole innings
  // part and 5 leaves nothing after the slash, so what remains is the day and the separator.
  for (const Case& c : {Case{Inning::FirstInning, Session::FirstSession, "1st Innings \nDay 3 / Session 1"},
                        Case{Inning::FourthInning, Session::ThirdSession, "4th Innings \nDay 3 / Session 3"},
                        Case{static_cast<Inning>(7), static_cast<Session>(5), "Day 3 / "}}) {
    match_->CurrentInning = c.inning;
    match_->currentSession = c.session;
    EXPECT_EQ(board_->InningsBasicDetailString(), c.expected);
  }
}

}  // namespace
