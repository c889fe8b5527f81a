// The gates of a limited-overs match: the panel shown, the time scale, and what closing drives.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "match/MatchEvents.h"
#include "match/StartedMatch.h"
#include "platform/Random.h"
#include "platform/render/ScreenFade.h"

namespace {

using testing_support::MatchScene;
using testing_support::StartedMatch;
using Gate = GUIMenuBlockers::BlockerMenus;
using Flow = GUIMenuBlockers::OverEndFlow;

// Runs on a started match of two overs a side, so twelve balls finish an innings. Tests reach a
// gate either by playing to it or by opening it directly, and assign bm_None to currentBlocker
// when they want to drop a gate without the step its closing drives.
class Gates : public StartedMatch {
 protected:
  Gates() : StartedMatch(2) {}
  void SetUp() override {
    // The base builds the scene and the match, so it has to run before the panels are asked for.
    StartedMatch::SetUp();
    gates_ = &scene_.GatePanels();
  }

  // Scores a single off each ball until the over has this many. overBalls stays at 6 until the
  // over is closed, so a second call for 6 plays nothing unless the summary was closed in between.
  void PlayTo(int balls) {
    while (match_->overBalls < balls) {
      match_->CurrentBallDataStats->runsScored = 1;
      match_->BallIncrement();
    }
  }
  // Plays the first innings out and closes its last over summary by hand.
  void EndFirstInnings() {
    PlayTo(6);
    // Closing the first summary resets the over but opens the bowler's choice, which the next line
    // drops so that play can go on. The second summary is dropped unclosed and NextOver is called
    // directly, which leaves the innings break open.
    gates_->HideBlockerMenu();
    gates_->currentBlocker = Gate::bm_None;
    PlayTo(6);
    gates_->currentBlocker = Gate::bm_None;
    match_->NextOver();
  }
  // Gate values double as indices into blockerPanels, so the enum and the panel list must keep the
  // same order. The shared parent counts too: a panel under a hidden parent isn't on screen.
  bool OnlyPanelShown(Gate gate) const {
    for (int i = 0; i < static_cast<int>(Gate::COUNT); ++i)
      if (gates_->blockerPanels[i]->activeSelf() != (i == static_cast<int>(gate))) return false;
    return gates_->blockerMenuParent->activeSelf();
  }

  GUIMenuBlockers* gates_ = nullptr;
};

enum class Reach { Start, OverEnd, FirstInningsEnd };  // where the match is when the gate opens

// One row is a gate, the state it is opened in, and what must follow its closing. openScale is the
// time scale expected while the gate is up, and is passed on only if the test has to open the gate
// itself.
struct Transition {
  const char* name;
  Reach reach;
  Gate gate;
  float openScale;
  Flow flow;
  Gate next;  // the gate current after the close
  float closedScale;
};

// Lets a failure name the row instead of dumping the struct's bytes. It has to stay in the
// namespace of Transition for the test library to find it.
void PrintTo(const Transition& t, std::ostream* os) {
  *os << t.name;
}

class GateTransitions : public Gates, public ::testing::WithParamInterface<Transition> {};

TEST_P(GateTransitions, OpenShowsThePanelAndCloseDrivesTheNextStep) {
  const Transition& t = GetParam();
  if (t.reach == Reach::OverEnd) PlayTo(6);
  if (t.reach == Reach::FirstInningsEnd) EndFirstInnings();
  // Playing to the end of an over or innings opens its gate already, so it is opened here only
  // when the row starts from elsewhere.
  if (gates_->currentBlocker != t.gate) gates_->EnableBlockerMenu(t.gate, true, t.openScale);
  // Written after the gate opens, since playing and opening may set a flow of their own and the
  // row's flow has to be the one that the close reads.
  gates_->overEndFlow = t.flow;
  ASSERT_TRUE(OnlyPanelShown(t.gate));
  EXPECT_FALSE(gates_->gameplayMenuParent->activeSelf()) << "a gate hides the play HUD";
  EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), t.openScale);

  gates_->HideBlockerMenu();
  EXPECT_EQ(gates_->currentBlocker, t.next);
  EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), t.closedScale);
  if (t.next == Gate::bm_None)
    EXPECT_FALSE(gates_->blockerMenuParent->activeSelf());
  else
    EXPECT_TRUE(OnlyPanelShown(t.next));
}

// A wicket on the last ball of an over calls for two choices, and the flow sets their order:
// isBatting__Out goes from the summary to the batsman and then the bowler, isBowling__Out to the
// bowler and then the batsman. Choices and summaries stop the clock at 0, while the player cards
// and the result run at 1. Any row that ends with no gate returns to 1.
const Transition kTransitions[] = {
    {"OverSummaryToBowlerChoice", Reach::OverEnd, Gate::bm_OverComplete_MatchStats, 0, Flow::isBatting_Normal,
     Gate::bm_OverComplete_BowlerSelect, 0},
    {"OverSummaryWithWicketToBatsmanChoice", Reach::OverEnd, Gate::bm_OverComplete_MatchStats, 0,
     Flow::isBatting__Out, Gate::bm_WicketDown_BatsmanSelect, 0},
    {"OverSummaryBowlingWithWicketToBowlerChoice", Reach::OverEnd, Gate::bm_OverComplete_MatchStats, 0,
     Flow::isBowling__Out, Gate::bm_OverComplete_BowlerSelect, 0},
    {"OverSummaryWithoutFlowOpensNothing", Reach::OverEnd, Gate::bm_OverComplete_MatchStats, 0, Flow::none,
     Gate::bm_None, 1},
    {"BatsmanChoiceAfterOverWicketToBowlerChoice", Reach::Start, Gate::bm_WicketDown_BatsmanSelect, 0,
     Flow::isBatting__Out, Gate::bm_OverComplete_BowlerSelect, 0},
    {"BowlerChoiceBowlingWithWicketToBatsmanChoice", Reach::Start, Gate::bm_OverComplete_BowlerSelect, 0,
     Flow::isBowling__Out, Gate::bm_WicketDown_BatsmanSelect, 0},
    {"BowlerChoiceBackToPlay", Reach::Start, Gate::bm_OverComplete_BowlerSelect, 0, Flow::isBatting_Normal,
     Gate::bm_None, 1},
    {"BatsmanChoiceInsideOverBackToPlay", Reach::Start, Gate::bm_WicketDown_BatsmanSelect, 0, Flow::none,
     Gate::bm_None, 1},
    {"NewBowlerCardBackToPlay", Reach::Start, Gate::bm_NewBowler_BowlerStats, 1, Flow::none, Gate::bm_None,
     1},
    {"NewBatsmanCardBackToPlay", Reach::Start, Gate::bm_NewBatsman_BatsmanStats, 1, Flow::none, Gate::bm_None,
     1},
    {"InningsBreakToSecondInningsBowlerChoice", Reach::FirstInningsEnd, Gate::bm_InningComplete_MatchStats, 0,
     Flow::none, Gate::bm_Inning_BowlerSelect, 0},
    {"ResultRunsAtFullSpeed", Reach::Start, Gate::bm_MatchComplete_MatchStats, 1, Flow::none, Gate::bm_None,
     1},
};

// The row's name becomes part of the test's name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(LimitedOvers, GateTransitions, ::testing::ValuesIn(kTransitions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gates, ClosingTheOverSummaryClosesTheOver) {
  PlayTo(6);
  ASSERT_EQ(gates_->currentBlocker, Gate::bm_OverComplete_MatchStats);
  // The sixth ball only opens the summary. The count and the ball records are kept for it to show
  // and are cleared when it closes.
  gates_->HideBlockerMenu();
  EXPECT_EQ(match_->overBalls, 0) << "the over is closed";
  EXPECT_TRUE(match_->PerBallFullOverData.empty());
}

TEST_F(Gates, TheOverSummaryOffersAutoplayUntilTheOversAreUsedUp) {
  platform::SceneObject& autoplay = scene_.runtime.CreateObject("AutoplayButton");
  // Starts hidden, so that seeing it active later proves the summary switched it on.
  autoplay.SetActive(false);
  MatchData::Instance()->AutoplayBtnGO = &autoplay;
  match_->TFH_Info = 50;
  PlayTo(6);
  EXPECT_TRUE(autoplay.activeSelf());
  EXPECT_EQ(match_->TFH_Info, -1) << "a pending milestone banner is dropped";
  gates_->HideBlockerMenu();
  ASSERT_EQ(gates_->currentBlocker, Gate::bm_OverComplete_BowlerSelect);
  // Drops the bowler's choice so that the second over can be played; it is the last of the two,
  // which is why the button must then be gone.
  gates_->currentBlocker = Gate::bm_None;
  PlayTo(6);
  ASSERT_EQ(gates_->currentBlocker, Gate::bm_OverComplete_MatchStats);
  EXPECT_FALSE(autoplay.activeSelf()) << "no overs are left to buy";
}

TEST_F(Gates, ClosingTheInningsBreakChangesTheInningsAndPutsTheFirstFieldBack) {
  EndFirstInnings();
  ASSERT_EQ(gates_->currentBlocker, Gate::bm_InningComplete_MatchStats);
  FielderManager& field = *FielderManager::Instance();
  // Moves away from the first field beforehand, as a reset to 0 couldn't be seen if the index were
  // 0 already.
  field.SetField(6, true);
  field.fieldIndex = 6;
  gates_->HideBlockerMenu();
  EXPECT_TRUE(match_->lastInnings);
  // Twelve singles were made. The field keeps that total itself, not the thirteen needed to win.
  EXPECT_EQ(match_->_targetScore, 12.0f);
  EXPECT_EQ(field.fieldIndex, 0);
  EXPECT_EQ(field.FieldUnderUse, 0);
}

// The display hears the next innings' 0/0 from the match's announcement, as it hears every score.
TEST_F(Gates, ClosingTheInningsBreakAnnouncesTheNextInningsFromNothing) {
  EndFirstInnings();
  std::vector<std::string> heard;
  // The handler asks for the batting side at the moment of the announcement, so the sides must
  // have changed over before the event is published.
  const auto started = MatchEvents::Subscribe<match_events::InningsStarted>(
      [&](const match_events::InningsStarted& e) {
        heard.push_back(std::to_string(e.score.runs) + "/" + std::to_string(e.score.wickets) + " " +
                        MatchController::Instance()->BattingTeam()->TeamName);
      });
  // Read before the close, because afterwards this side is the one batting. Comparing the whole
  // list also proves that the announcement comes exactly once.
  const std::string chasing = match_->BowlingTeam()->TeamName;
  gates_->HideBlockerMenu();
  EXPECT_EQ(heard, (std::vector<std::string>{"0/0 " + chasing}));
}

TEST_F(Gates, ClosingWithTheParentHiddenOnlyClearsTheGate) {
  PlayTo(6);
  // With the parent shown, this same close would end the over and lead to the bowler's choice;
  // hidden, it leaves even the time scale at the summary's 0.
  gates_->blockerMenuParent->SetActive(false);
  gates_->HideBlockerMenu();
  EXPECT_EQ(gates_->currentBlocker, Gate::bm_None);
  EXPECT_EQ(match_->overBalls, 6) << "no continuation closed the over";
  EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), 0);
}

// Autoplay passes each over's summary: its close still closes the over and leads on, and only
// the time scale is left as autoplay set it.
TEST_F(Gates, UnderAutoplayAGateKeepsTheTimeScaleAndStillDrivesItsStep) {
  PlayTo(6);
  match_->Autoplay = true;
  gates_->HideBlockerMenu();
  EXPECT_EQ(match_->overBalls, 0);
  EXPECT_TRUE(match_->PerBallFullOverData.empty());
  EXPECT_EQ(gates_->currentBlocker, Gate::bm_OverComplete_BowlerSelect);
  // Half speed is a value no gate sets by itself, so finding it after the close shows that it was
  // left alone; without autoplay the close would have returned it to 1.
  gates_->EnableBlockerMenu(Gate::bm_WicketDown_MatchStats, true, 0.5f);
  gates_->HideBlockerMenu();
  EXPECT_EQ(gates_->currentBlocker, Gate::bm_None);
  EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), 0.5f);
  EXPECT_TRUE(gates_->gameplayMenuParent->activeSelf()) << "the close showed the play HUD";
  match_->Autoplay = false;
}

// The side's own count decides: the replay-confirmed one stays short of ten with replays off.
TEST_F(Gates, TheTenthWicketRefusesTheBatsmanChoice) {
  match_->BattingTeam()->WicketsLost = 10;
  match_->_matchWickets = 0;
  // Set to 1 so that the 0 asked for below would be noticed if the refused gate still applied it.
  scene_.runtime.SetTimeScale(1);
  gates_->EnableBlockerMenu(Gate::bm_WicketDown_BatsmanSelect, true, 0);
  EXPECT_EQ(gates_->currentBlocker, Gate::bm_None);
  EXPECT_FALSE(gates_->blockerMenuParent->activeSelf());
  EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), 1);
}

TEST_F(Gates, TheMatchWonCutSceneEndsIntoTheResultAfterAFadeToBlack) {
  CutSceneManager::Instance()->EnableCutScene(CutSceneManager::CutSceneStyle::cs_MatchWonBatting);
  // The fade begins at 5 seconds and lasts about two. The runs stop at 4.9, with no fade yet, at
  // 6.9, still fading with no gate, and at 7.1, when the result is open.
  constexpr double kCelebration = 5;  // the winners' scene, then the fade
  scene_.runtime.RunFor(kCelebration - 0.1);
  EXPECT_TRUE(match_->isMatchComplete);
  EXPECT_FALSE(platform::ScreenFade::Active()) << "the winners celebrate first";
  scene_.runtime.RunFor(2.0);
  EXPECT_TRUE(match_->isMatchComplete);
  EXPECT_TRUE(platform::ScreenFade::Active());
  EXPECT_EQ(gates_->currentBlocker, Gate::bm_None);
  scene_.runtime.RunFor(0.2);
  EXPECT_EQ(gates_->currentBlocker, Gate::bm_MatchComplete_MatchStats);
  EXPECT_EQ(CutSceneManager::Instance()->currentCutScene, CutSceneManager::CutSceneStyle::cs_None);
  EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), 1);
}

TEST_F(Gates, ThePlayHudWaitsForTheCutSceneUnlessForced) {
  gates_->DisableGameplayPanel();
  // Gives the flow a value to lose: the refused call must keep it, and the forced one clears it
  // along with showing the HUD.
  gates_->overEndFlow = Flow::isBatting_Normal;
  CutSceneManager::Instance()->EnableCutScene(CutSceneManager::CutSceneStyle::cs_Bowled);
  gates_->EnableGameplayPanel(false);
  EXPECT_FALSE(gates_->gameplayMenuParent->activeSelf());
  EXPECT_EQ(gates_->overEndFlow, Flow::isBatting_Normal);
  gates_->EnableGameplayPanel(true);
  EXPECT_TRUE(gates_->gameplayMenuParent->activeSelf());
  EXPECT_EQ(gates_->overEndFlow, Flow::none);
}

// The over ending at 30 balls of a twenty-over innings is the drinks break: paused, with the
// bowler-walk camera, whatever the caller asked; autoplay keeps the caller's values.
TEST_F(Gates, ADrinksBreakOverOpensTheOverSummaryPausedUnlessAutoplayRuns) {
  match_->totalOvers = 20;
  // Thirty balls are five overs, a quarter of the innings.
  match_->myTeam->BallsFaced = 30;
  CameraManager& cameras = *CameraManager::Instance();
  gates_->EnableBlockerOverEnd(false, false, 1);
  EXPECT_TRUE(OnlyPanelShown(Gate::bm_OverComplete_MatchStats));
  EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), 0);
  EXPECT_FALSE(gates_->gameplayMenuParent->activeSelf());
  EXPECT_EQ(cameras.currentCameraStyle, CameraManager::CameraStyle::c_BowlerWalk);

  // Puts the gate, the camera and the HUD back to values that the break would change, so the
  // second half can show that autoplay leaves them alone.
  gates_->currentBlocker = Gate::bm_None;
  cameras.currentCameraStyle = CameraManager::CameraStyle::c_BowlerCam;
  gates_->EnableGameplayPanel(true);
  match_->Autoplay = true;
  gates_->EnableBlockerOverEnd(false, false, 1);
  match_->Autoplay = false;
  EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), 1);
  EXPECT_TRUE(gates_->gameplayMenuParent->activeSelf());
  EXPECT_EQ(cameras.currentCameraStyle, CameraManager::CameraStyle::c_BowlerCam);
}

// ---- The start of a match and of each innings ----

using Scene = CutSceneManager::CutSceneStyle;
using State = MatchStateManager::MatchState;

// Asks for the manager on each call, so it also serves the tests that build a scene of their own.
Scene PlayingCutScene() {
  return CutSceneManager::Instance()->currentCutScene;
}

TEST_F(Gates, TheOpeningLeadsFromTheStartCameraThroughTheLineUpToTheCall) {
  CutSceneManager::Instance()->EnableCutScene(Scene::cs_StartCamAnimation);
  // Runs the scene until the gate is the current one, and gives false if the seconds pass first,
  // so a stuck sequence fails instead of hanging.
  const auto gateOpens = [this](Gate gate, double seconds) {
    return scene_.runtime.RunUntil([&] { return gates_->currentBlocker == gate; }, seconds);
  };
  ASSERT_TRUE(gateOpens(Gate::bm_MatchStart_TeamsLineUp, 10)) << "the flight ends in the line-up";
  ASSERT_TRUE(OnlyPanelShown(Gate::bm_MatchStart_TeamsLineUp));
  EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), 0);
  gates_->GoToToss();
  EXPECT_EQ(PlayingCutScene(), Scene::cs_Commentary);
  ASSERT_TRUE(gateOpens(Gate::bm_Toss_HeadTailSelect, 10));
  ASSERT_TRUE(OnlyPanelShown(Gate::bm_Toss_HeadTailSelect)) << "the toss halts at the call";
  EXPECT_EQ(PlayingCutScene(), Scene::cs_Toss);
  EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), 0);
  gates_->CommentryForHeadsnTails(false);
  // The call on the line before draws the winner at random, so the result is overwritten after it
  // and not before; the user's own choice gate is then certain to follow.
  gates_->playerWonToss = true;
  gates_->SelectHeadsOrTails();
  EXPECT_FALSE(gates_->headsSelected);
  ASSERT_TRUE(gateOpens(Gate::bm_Toss_BatBowlSelect, 5)) << "the coin, then the result";
  EXPECT_TRUE(OnlyPanelShown(Gate::bm_Toss_BatBowlSelect)) << "the toss ends in the winner's choice";
}

TEST_F(Gates, TheUserWinsThreeTossesInFourAndTheComputerBatsFirstInOneWinInFour) {
  platform::Random::Seed(3);
  int userWins = 0, computerWins = 0, computerBats = 0;
  for (int i = 0; i < 8000; ++i) {
    // Cleared each round so that a decision left from an earlier toss can't be counted for this
    // one.
    gates_->AIwillBatFirst = false;
    // Alternates heads and tails so that the odds are checked over both calls.
    gates_->CommentryForHeadsnTails(i % 2 == 0);
    if (gates_->playerWonToss) {
      ++userWins;
      continue;
    }
    ++computerWins;
    computerBats += gates_->AIwillBatFirst ? 1 : 0;
  }
  // About 6000 of the 8000 tosses should go to the user. The remaining 2000 or so decide the
  // second ratio, and with fewer samples it is given the wider margin.
  EXPECT_NEAR(userWins / 8000.0, 0.75, 0.02);
  EXPECT_NEAR(static_cast<double>(computerBats) / computerWins, 0.25, 0.04);
}

TEST_F(Gates, TheComputerAnnouncesItsTossDecisionAndTheUserPicksTheOtherSide) {
  platform::SceneObject& decision = scene_.runtime.CreateObject("Decision");
  MatchData::Instance()->AItossDecision = &decision.AddComponent<platform::ui::Text>();
  // Sets the toss result by hand and goes straight to the outcome, past the coin and the random
  // draw.
  gates_->playerWonToss = false;
  gates_->AIwillBatFirst = true;
  gates_->SelectHeadOrTailsFunc();
  ASSERT_TRUE(OnlyPanelShown(Gate::bm_AiWonTheToss));
  std::string opponent = match_->enemyTeam->TeamName;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold.
  for (char& c : opponent) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(MatchData::Instance()->AItossDecision->text(),
            opponent + " HAVE WON THE TOSS AND ELECTED TO BAT FIRST");
  EXPECT_EQ(match_->myInningType, MatchController::InningType::Bowling);
  EXPECT_EQ(match_->PlayerBatting, 1);
  EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), 1);
  gates_->HideBlockerMenu();
  EXPECT_TRUE(OnlyPanelShown(Gate::bm_Inning_BowlerSelect)) << "the user picks the opening bowler";
}

// One row is the user's choice after winning the toss and the two gates it leads through, in
// order.
struct Choice {
  const char* name;
  bool bat;
  Gate first, second;
  int playerBatting;
};

void PrintTo(const Choice& c, std::ostream* os) {
  *os << c.name;
}

class TossChoices : public Gates, public ::testing::WithParamInterface<Choice> {};

TEST_P(TossChoices, LeadThroughTheSidesGatesAndTheWalkOutToTheFirstBall) {
  const Choice& c = GetParam();
  if (c.bat)
    gates_->SelectBatting();
  else
    gates_->SelectBowling();
  ASSERT_TRUE(OnlyPanelShown(c.first));
  EXPECT_EQ(match_->PlayerBatting, c.playerBatting);
  EXPECT_FLOAT_EQ(scene_.runtime.timeScale(), 1);
  // The openers' confirmation closes its gate through the scoreboard; the bowler's through the
  // bowling card's continue.
  const auto confirm = [this] {
    if (gates_->currentBlocker == Gate::bm_Inning_OpenerSelect)
      gates_->HideBlockerMenu();
    else
      gates_->SelectBowler();
  };
  confirm();
  ASSERT_TRUE(OnlyPanelShown(c.second));
  confirm();
  EXPECT_EQ(PlayingCutScene(), Scene::cs_TeamEnteringScene3);
  // Cleared first, so that finding it set after the run means the end of the fade asked for the
  // ball.
  Controller::Instance()->nextBallCalled = false;
  // Four seconds of walk-out and then 2.6 to cover the fade; the first ball isn't ready before
  // both are over.
  scene_.runtime.RunFor(4 + 2.6);  // the walk-out, then the fade
  EXPECT_EQ(MatchStateManager::Instance()->matchState, State::MatchFirstBall);
  EXPECT_TRUE(Controller::Instance()->nextBallCalled);
  EXPECT_EQ(gates_->isBatting, c.bat);
  EXPECT_EQ(match_->myInningType,
            c.bat ? MatchController::InningType::Batting : MatchController::InningType::Bowling);
}

// The user's own side chooses first: openers before the bowler when batting, the bowler before the
// openers when bowling.
const Choice kChoices[] = {
    {"BatOpenersThenBowler", true, Gate::bm_Inning_OpenerSelect, Gate::bm_Inning_BowlerSelect, 1},
    {"BowlBowlerThenOpeners", false, Gate::bm_Inning_BowlerSelect, Gate::bm_Inning_OpenerSelect, 2},
};

INSTANTIATE_TEST_SUITE_P(SinglePlayer, TossChoices, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gates, TheBowlingContinueDoesNothingAtTheOpenerGate) {
  gates_->SelectBatting();
  // This button belongs to the bowling card. If it closed whichever gate was open, the openers
  // would be skipped.
  gates_->SelectBowler();
  EXPECT_TRUE(OnlyPanelShown(Gate::bm_Inning_OpenerSelect));
}

TEST_F(Gates, TheSecondInningsStartsWithAFadeInsteadOfTheWalkOut) {
  EndFirstInnings();
  gates_->HideBlockerMenu();
  ASSERT_TRUE(OnlyPanelShown(Gate::bm_Inning_BowlerSelect));
  gates_->SelectBowler();
  ASSERT_TRUE(OnlyPanelShown(Gate::bm_Inning_OpenerSelect));
  // Closing the second gate starts the innings. The fade is active at once, and the 2.6 seconds
  // run below are the same as the tail after the walk-out of a first innings.
  gates_->HideBlockerMenu();
  EXPECT_EQ(PlayingCutScene(), Scene::cs_None);
  EXPECT_TRUE(platform::ScreenFade::Active());
  scene_.runtime.RunFor(2.6);
  EXPECT_EQ(MatchStateManager::Instance()->matchState, State::MatchFirstBall);
}

// Which innings is a first one depends on the mode: the limited-overs match asks whether it is
// the last innings, the five-day match counts its innings; any other mode starts nothing.
struct InningsStart {
  const char* name;
  MatchMode mode;
  bool lastInnings;
  MatchController::InningNumber inning;
  bool walkOut, fade;
};

void PrintTo(const InningsStart& s, std::ostream* os) {
  *os << s.name;
}

// Doesn't build on Gates, because each row needs a scene made for its own mode.
class InningsStarts : public ::testing::TestWithParam<InningsStart> {};

TEST_P(InningsStarts, TheFirstInningsWalksOutAndLaterOnesFade) {
  const InningsStart& s = GetParam();
  MatchScene scene(s.mode);
  MatchController& match = scene.NewMatch(MatchController::MatchTypes::SinglePlayerQuickMatch, 2);
  scene.Load();
  MatchScene::StartInnings(match, true);
  // Set after the innings has started, so that starting it can't overwrite the row's values.
  match.lastInnings = s.lastInnings;
  match.CurrentInning = s.inning;
  // Stopped as it would be at a gate, so the 1 checked below has to come from the call. That holds
  // for each row, even the one with no mode, where neither the walk-out nor the fade follows.
  scene.runtime.SetTimeScale(0);
  GUIMenuBlockers::Instance()->EnableSkipInitBats();
  EXPECT_TRUE(GUIMenuBlockers::Instance()->isBatting);
  EXPECT_FLOAT_EQ(scene.runtime.timeScale(), 1);
  EXPECT_EQ(PlayingCutScene() == Scene::cs_TeamEnteringScene3, s.walkOut);
  EXPECT_EQ(platform::ScreenFade::Active(), s.fade);
}

using Inning = MatchController::InningNumber;
// Each row leaves the field its mode ignores at the value of a first innings: the twenty-over
// chase still says FirstInning, and the second five-day innings still has lastInnings false.
// Reading the wrong field would therefore pick the wrong opening.
const InningsStart kInningsStarts[] = {
    {"OneDayFirst", MatchMode::ODI, false, Inning::FirstInning, true, false},
    {"TwentyOversSecond", MatchMode::T20, true, Inning::FirstInning, false, true},
    {"FiveDayFirst", MatchMode::TestMatch, false, Inning::FirstInning, true, false},
    {"FiveDaySecond", MatchMode::TestMatch, false, Inning::SecondInning, false, true},
    {"NoMode", MatchMode::None, false, Inning::FirstInning, false, false},
};

INSTANTIATE_TEST_SUITE_P(Modes, InningsStarts, ::testing::ValuesIn(kInningsStarts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gates, ATiedMatchFadesForTwoSecondsFromTheLastOverSummaryToTheResult) {
  EndFirstInnings();
  gates_->HideBlockerMenu();
  // Starts the chase directly instead of going through the bowler and opener gates. Both sides
  // then make twelve singles, one short of the thirteen needed, so the scores end level.
  match_->StartNewInnings(false);
  gates_->currentBlocker = Gate::bm_None;
  PlayTo(6);
  gates_->HideBlockerMenu();
  gates_->currentBlocker = Gate::bm_None;
  PlayTo(6);
  ASSERT_EQ(gates_->currentBlocker, Gate::bm_OverComplete_MatchStats);
  gates_->HideBlockerMenu();
  EXPECT_EQ(match_->WinnerIs, "draw");
  // Stops just short of the two seconds and then just past them, which pins down the length of the
  // fade.
  scene_.runtime.RunFor(1.9);
  EXPECT_NE(gates_->currentBlocker, Gate::bm_MatchComplete_MatchStats);
  scene_.runtime.RunFor(0.2);
  EXPECT_TRUE(OnlyPanelShown(Gate::bm_MatchComplete_MatchStats));
}

// Mid-over, a new batsman's card: the next-ball routine closes it just before it starts the ball,
// and that close must not ask for a second ball. Skipping the introduction does ask for it.
TEST_F(Gates, TheNewBatsmansCardClosedByTheNextBallStartsNoSecondBall) {
  Controller& delivery = *Controller::Instance();
  // Three balls in, no end of over is near, so the card is the only gate that can open.
  PlayTo(3);
  delivery.NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
  scene_.runtime.Step();
  ASSERT_EQ(gates_->currentBlocker, Gate::bm_NewBatsman_BatsmanStats);
  // NextBall has set the flag itself, so it is cleared here to make a second request visible.
  delivery.nextBallCalled = false;
  // Long enough for the routine to close the card by itself and go on to the ball.
  scene_.runtime.RunFor(5.1);
  EXPECT_EQ(gates_->currentBlocker, Gate::bm_None);
  EXPECT_FALSE(delivery.nextBallCalled);
}

TEST_F(Gates, SkippingTheNewBatsmansCardAsksForTheBall) {
  Controller& delivery = *Controller::Instance();
  PlayTo(3);
  delivery.NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
  scene_.runtime.Step();
  ASSERT_EQ(gates_->currentBlocker, Gate::bm_NewBatsman_BatsmanStats);
  delivery.nextBallCalled = false;
  // Unlike the close made by the running routine, a skip has to ask for the ball itself, so the
  // cleared flag must be set again.
  delivery.SkippedBatsmanCutScene();
  EXPECT_TRUE(delivery.nextBallCalled);
}

}  // namespace
