/*
 * Builds the end-of-match screens as trees of named nodes and hands MatchData pointers to the
 * parts it fills and shows later. Build is the way in: it needs the result panel to exist on the
 * canvas, puts both result screens inside it and the two connection screens beside it. Some parts
 * are reached through MatchData fields and others by child position, so the order in which
 * children are created is part of the contract. Button handlers keep a reference or pointer to the
 * board, which must outlive them, but look up the controllers only when pressed.
 */
#include "data/MatchCompleteScreens.h"

#include <array>
#include <string>

#include "data/MatchData.h"
#include "data/ScoreboardScreens.h"
#include "economy/AdsPackagesController.h"
#include "hud/GUIManager.h"
#include "hud/ScreenParts.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using platform::SceneObject;
namespace ui = platform::ui;
using Parts = ScreenParts;

namespace {

// The controller is looked up at each press rather than at build time, so it may be created later;
// without one the press does nothing.
void DoubleReward() {
  if (AdsPackagesController* packages = AdsPackagesController::adsPackageController())
    packages->WatchAdToDoubleTheReward();
}

// Serves the opponent-left screen's own button, which asks for a different video call from the one
// on the result panel.
void DoubleRewardPlayerLeft() {
  if (AdsPackagesController* packages = AdsPackagesController::adsPackageController())
    packages->WatchAdToDoubleTheRewardOnPlayerLeft();
}

// Two rows of three texts, hidden until a player fills them.
void Rows(SceneObject& parent, const char* name) {
  SceneObject& rows = Parts::Node(parent, name);
  for (int i = 0; i < 2; ++i) {
    // Only the rows start inactive, not the node that holds them, so showing Row0 alone is enough
    // for an innings with one player to list.
    SceneObject& row = Parts::Node(rows, "Row" + std::to_string(i), false);
    for (const char* text : {"Name", "Figures", "Balls"}) Parts::Label(row, text);
  }
}

// 0 batsman rows, 1 bowler rows, 2 team line (0 name, 1 flag, 2 score line), 3 the full cards of
// the innings: the batting side's scorecard and the bowling side's card.
void InningsGroup(SceneObject& body, const char* name, MatchData& board, bool mine) {
  // Called once for each side with the same layout, so a position that works in one group works in
  // the other. New children belong at the end, or the indices above shift.
  SceneObject& group = Parts::Node(body, name);
  Rows(group, "BatsmanRows");
  Rows(group, "BowlerRows");
  SceneObject& line = Parts::Node(group, "TeamLine");
  Parts::Label(line, "Name");
  Parts::Picture(line, "Flag");
  Parts::Label(line, "ScoreLine");
  SceneObject& cards = Parts::Node(group, "Cards");
  Parts::Press(cards, "BattingCardButton", "BATTING CARD").onClick.AddListener([&board, mine] {
    board.ShowBattingCard_MatchComplete(mine);
  });
  // The bowling card belongs to the other side, hence the negation: in my innings `mine` is true,
  // so the buttons open my batting card with true and the opponents' bowling card with false.
  Parts::Press(cards, "BowlingCardButton", "BOWLING CARD").onClick.AddListener([&board, mine] {
    board.ShowBowlingCard_MatchComplete(!mine);
  });
}

// A title-bar side: 0 name, 1 rectangular flag.
void TitleSide(SceneObject& bar, const char* name) {
  SceneObject& side = Parts::Node(bar, name);
  Parts::Label(side, "Name");
  Parts::Picture(side, "Flag");
}

// An amount: 0 caption, 1 value.
void Amount(SceneObject& parent, const char* name, const char* caption) {
  // The value label is left without a text here; only the caption is fixed.
  SceneObject& amount = Parts::Node(parent, name);
  Parts::Label(amount, "Caption", caption);
  Parts::Label(amount, "Value");
}

// The title bar, the result header and the rewards repeat what the panel's own summary shows
// above them: they are filled but stay hidden.
SceneObject& ResultScreen(SceneObject& panel, MatchData& board) {
  // Hidden nodes still take up an index. Content holds 0 the title bar and 1 the body; the body
  // holds 0 the result header, 1 the rewards, 2 the man of the match, 3 my innings, 4 their
  // innings and 5 the extras. Removing a hidden node would therefore move everything after it.
  SceneObject& screen = Parts::Node(panel, MatchCompleteScreens::kResultScreen);
  SceneObject& content = Parts::Node(screen, "Content");
  SceneObject& bar = Parts::Node(content, "TitleBar", false);
  Parts::Label(bar, "Title", "MATCH COMPLETE");
  TitleSide(bar, "MySide");
  TitleSide(bar, "TheirSide");
  SceneObject& body = Parts::Node(content, "Body");
  SceneObject& header = Parts::Node(body, "ResultHeader", false);
  Parts::Picture(header, "WinnerFlag");
  Parts::Label(header, "ResultLine");
  Parts::Label(header, "Heading");
  // Switched off by itself as well as through its header, so that showing the header does not
  // announce a draw.
  Parts::Label(header, "DrawnLabel", "MATCH DRAWN").object().SetActive(false);
  SceneObject& rewards = Parts::Node(body, "Rewards", false);
  Parts::Label(rewards, "Caption", "REWARDS");
  // Each flag sits in a node of its own, one level deeper than the captions, so its path from the
  // rewards node has two steps: 2/0 for mine and 3/0 for theirs.
  Parts::Picture(Parts::Node(rewards, "MyFlag"), "Flag");
  Parts::Picture(Parts::Node(rewards, "TheirFlag"), "Flag");
  Amount(rewards, "GoldBalls", "GOLD BALLS");
  Amount(rewards, "Trophies", "TROPHIES");
  SceneObject& man = Parts::Node(body, "ManOfTheMatch");
  Parts::Label(man, "Caption", "MAN OF THE MATCH");
  Parts::Label(man, "Name");
  Parts::Press(man, "ShowButton", "WATCH").onClick.AddListener([&board] { board.ActivateManOfTheMatchCutscene(); });
  InningsGroup(body, "MyInnings", board, true);
  InningsGroup(body, "TheirInnings", board, false);
  SceneObject& extras = Parts::Node(body, "Extras");
  Parts::Press(extras, "RematchButton", "REMATCH");
  return screen;
}

// A five-day innings card: 0/0 top batsman (name, runs, balls), 1/0 top bowler, 2 the side.
SceneObject& InningsCard(SceneObject& parent, const char* name) {
  // The card starts hidden and the caller keeps only its root, so the parts are found by position:
  // 1/0/2 is the top bowler's Balls label and 2/2 the side's score.
  SceneObject& card = Parts::Node(parent, name, false);
  for (const char* role : {"Batting", "Bowling"}) {
    SceneObject& row = Parts::Node(Parts::Node(card, role), "Top");
    for (const char* text : {"Name", "Figures", "Balls"}) Parts::Label(row, text);
  }
  SceneObject& side = Parts::Node(card, "Side");
  Parts::Label(side, "Name");
  Parts::Picture(side, "Flag");
  Parts::Label(side, "Score");
  return card;
}

// Returns the scene object, not the button component, because the board's fields hold objects to
// show or hide. It comes back hidden and without a handler; the caller attaches one through
// Parts::OnClick.
SceneObject* CardButton(SceneObject& parent, const char* name, const char* caption) {
  SceneObject& button = Parts::Press(parent, name, caption).object();
  button.SetActive(false);
  return &button;
}

// Most parts go straight into board fields, unlike ResultScreen, whose parts are found by
// position. The screen starts hidden because it shares the panel with the limited-overs screen,
// which starts active.
void TestMatchScreen(SceneObject& panel, MatchData& board) {
  SceneObject& screen = Parts::Node(panel, MatchCompleteScreens::kTestMatchScreen, false);
  board.TestMatchCompleteGO = &screen;
  // As on the one-day screen, the sides and the result line are the panel's summary's.
  SceneObject& sides = Parts::Node(screen, "Sides", false);
  board.LeftTeamName_TMC = &Parts::Label(sides, "LeftName");
  board.LeftTeamFlag_TMC = &Parts::Picture(sides, "LeftFlag");
  board.RightTeamName_TMC = &Parts::Label(sides, "RightName");
  board.RightTeamFlag_TMC = &Parts::Picture(sides, "RightFlag");
  SceneObject& result = Parts::Node(screen, "Result", false);
  board.Vic_Lose_Heading_TMC = &Parts::Label(result, "Heading");
  board.vic_Lose_Summary_TMC = &Parts::Label(result, "Summary");
  board.WinningTeamFlag_TMC = &Parts::Picture(result, "WinnerFlag");
  board.MatchDrawnText_TMC = &Parts::Label(result, "Drawn", "MATCH DRAWN").object();
  // Has its own switch within the hidden Result node, as a win and a draw show different parts.
  board.MatchDrawnText_TMC->SetActive(false);
  SceneObject& man = Parts::Node(screen, "ManOfTheMatch");
  Parts::Label(man, "Caption", "MAN OF THE MATCH");
  board.ManofTheMatch_TMC = &Parts::Label(man, "Name");
  Parts::Press(man, "ShowButton", "WATCH").onClick.AddListener([&board] { board.ActivateManOfTheMatchCutscene(); });
  SceneObject& cards = Parts::Node(screen, "InningsCards");
  // One card for each possible innings, in playing order. All four start hidden, so an innings
  // that was not played can simply be left that way.
  board.FirstInningGO_TMC = &InningsCard(cards, "FirstInnings");
  board.SecondInningGO_TMC = &InningsCard(cards, "SecondInnings");
  board.ThirdInningGO_TMC = &InningsCard(cards, "ThirdInnings");
  board.FourthInningGO_TMC = &InningsCard(cards, "FourthInnings");
  SceneObject& scorecard = Parts::Node(screen, "Scorecards");
  board.Scorecard_LeftCircularFlag_TMC = &Parts::Picture(scorecard, "LeftFlag");
  board.Scorecard_RightCircularFlag_TMC = &Parts::Picture(scorecard, "RightFlag");
  MatchData* m = &board;
  // Eight buttons cover two sides, two innings and two kinds of card. The method called picks the
  // side and the kind, and its argument the innings: true for the first, false for the second.
  // Both sides' buttons carry the same captions, so only the node names and the fields tell them
  // apart.
  board.fir_InningBattingButton_MyTeam = CardButton(scorecard, "FirstBattingMine", "1st BATTING");
  Parts::OnClick(board.fir_InningBattingButton_MyTeam, [m] { m->ShowBattingCard_TestMatchCompleteMyTeam(true); });
  board.fir_InningBowlingButton_MyTeam = CardButton(scorecard, "FirstBowlingMine", "1st BOWLING");
  Parts::OnClick(board.fir_InningBowlingButton_MyTeam, [m] { m->ShowBowlingCard_TestMatchCompleteMyTeam(true); });
  board.fir_InningBattingButton_EnemyTeam = CardButton(scorecard, "FirstBattingTheirs", "1st BATTING");
  Parts::OnClick(board.fir_InningBattingButton_EnemyTeam,
                 [m] { m->ShowBattingCard_TestMatchCompleteEnemyTeam(true); });
  board.fir_InningBowlingButton_EnemyTeam = CardButton(scorecard, "FirstBowlingTheirs", "1st BOWLING");
  Parts::OnClick(board.fir_InningBowlingButton_EnemyTeam,
                 [m] { m->ShowBowlingCard_TestMatchCompleteEnemyTeam(true); });
  // The second-innings half mirrors the four above with false. A handler paired with the wrong
  // field would still compile and open another card, so field, node name, method and argument must
  // be changed together.
  board.sec_InningBattingButton_MyTeam = CardButton(scorecard, "SecondBattingMine", "2nd BATTING");
  Parts::OnClick(board.sec_InningBattingButton_MyTeam, [m] { m->ShowBattingCard_TestMatchCompleteMyTeam(false); });
  board.sec_InningBowlingButton_MyTeam = CardButton(scorecard, "SecondBowlingMine", "2nd BOWLING");
  Parts::OnClick(board.sec_InningBowlingButton_MyTeam, [m] { m->ShowBowlingCard_TestMatchCompleteMyTeam(false); });
  board.sec_InningBattingButton_EnemyTeam = CardButton(scorecard, "SecondBattingTheirs", "2nd BATTING");
  Parts::OnClick(board.sec_InningBattingButton_EnemyTeam,
                 [m] { m->ShowBattingCard_TestMatchCompleteEnemyTeam(false); });
  board.sec_InningBowlingButton_EnemyTeam = CardButton(scorecard, "SecondBowlingTheirs", "2nd BOWLING");
  Parts::OnClick(board.sec_InningBowlingButton_EnemyTeam,
                 [m] { m->ShowBowlingCard_TestMatchCompleteEnemyTeam(false); });
}

// Placed on the canvas rather than in the result panel, so it can be shown while that panel is
// hidden.
void ForfeitScreen(SceneObject& canvas, MatchData& board) {
  SceneObject& screen = Parts::Node(canvas, MatchCompleteScreens::kForfeitScreen, false);
  board.ForfeitScreen_GO = &screen;
  Parts::Label(screen, "Heading", "OPPONENT LEFT THE MATCH");
  board.ForfeitScreen_TeamFlag = &Parts::Picture(screen, "TeamFlag");
  board.ForfeitScreen_TeamName = &Parts::Label(screen, "TeamName");
  board.ForfeitScreen_WinDetails = &Parts::Label(screen, "WinDetails");
  board.GoldBallsText = &Parts::Label(screen, "GoldBalls");
  board.TrophiesText = &Parts::Label(screen, "Trophies");
  Parts::Label(screen, "GoldBallsCaption", "GOLD BALLS");
  Parts::Label(screen, "TrophiesCaption", "TROPHIES");
  // Separate from the button the two result screens share: it has its own field and its own
  // handler, so hiding one does not affect the other.
  board.doubleRewardBtn2 = &Parts::Press(screen, "DoubleRewardButton", "DOUBLE REWARD").object();
  Parts::OnClick(board.doubleRewardBtn2, DoubleRewardPlayerLeft);
  Parts::Press(screen, "HomeButton", "HOME").onClick.AddListener([] {
    // The HOME button of the connection-lost screen makes the same call with the same argument, so
    // a change in what it does reaches both screens.
    if (GUIManager* display = GUIManager::Instance()) display->MP_ForfeitHomeCLick(true);
  });
}

// Like the opponent-left screen it hangs on the canvas and starts hidden, but it has no reward
// texts and no double-reward button.
void DisconnectedScreen(SceneObject& canvas, MatchData& board) {
  SceneObject& screen = Parts::Node(canvas, MatchCompleteScreens::kDisconnectedScreen, false);
  board.MyInternetDisconnected_GO = &screen;
  Parts::Label(screen, "Heading", "CONNECTION LOST");
  board.MyInternetDisconnected_TeamFlag = &Parts::Picture(screen, "TeamFlag");
  board.MyInternetDisconnected_TeamName = &Parts::Label(screen, "TeamName");
  Parts::Press(screen, "HomeButton", "HOME").onClick.AddListener([] {
    if (GUIManager* display = GUIManager::Instance()) display->MP_ForfeitHomeCLick(true);
  });
}

}  // namespace

void MatchCompleteScreens::Build(SceneObject& canvas, MatchData& board) {
  SceneObject* panel = canvas.Find(ScoreboardScreens::kMatchComplete);
  // Without the panel nothing at all is built, not even the two canvas screens, and the board's
  // fields keep the values they had.
  if (!panel) return;
  board.MatchCompleteSummaryGO = panel;
  // The backgrounds go first, so they are drawn behind the summary.
  board.MatchCompleteBG_SingleDay = &Parts::Node(*panel, "BackgroundSingleDay", false);
  // New nodes join after the panel's existing children, so both backgrounds are moved to the
  // front: this one to 0, the five-day one to 1. What was child 0 of the panel ends up as child 2,
  // which matters to code that addresses the panel by position.
  board.MatchCompleteBG_SingleDay->SetSiblingIndex(0);
  board.MatchCompleteBG_TestMatch = &Parts::Node(*panel, "BackgroundTestMatch", false);
  board.MatchCompleteBG_TestMatch->SetSiblingIndex(1);
  // One button serves the summary and the result screen below it.
  board.DoubleRewardBtn_MCS = &Parts::Press(*panel, "DoubleRewardButton", "DOUBLE REWARD").object();
  // Two fields name one object, so showing or hiding it through either changes both, and the
  // single handler below is enough. Adding another through the second field would act on the same
  // button.
  board.doubleRewardBtn = board.DoubleRewardBtn_MCS;
  Parts::OnClick(board.DoubleRewardBtn_MCS, DoubleReward);
  board.MatchCompleteGO = &ResultScreen(*panel, board);
  TestMatchScreen(*panel, board);
  ForfeitScreen(canvas, board);
  DisconnectedScreen(canvas, board);
}
